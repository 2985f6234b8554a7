/*
 * Describes the DeepSeek console to the web session code: where it lives, which JavaScript to run
 * there and how to read the result. The usage script packs three console answers and the requested
 * time range into one JSON text, and DeepSeekUsage::windows and DeepSeekUsage::detail each unpack
 * that same text. Its member names are therefore a contract with DeepSeekUsage::payload, and both
 * sides have to change together.
 */
#include "Providers/DeepSeek/DeepSeekSite.h"

#include "Providers/DeepSeek/DeepSeekUsage.h"
#include "Providers/WebSession/Site/WebSessionScripts.h"

QUrl DeepSeekSite::defaultOrigin()
{
    return QUrl(QStringLiteral("https://platform.deepseek.com/"));
}

// A stored item may be a plain string or an object that wraps the token, so the search goes down
// through the listed keys in order: {"value":{"token":" abc "}} yields "abc". A blank string
// counts as not found, which lets the next key be tried. A token that already starts with "Bearer
// " is not prefixed again.
QString DeepSeekSite::tokenFunctions()
{
    return QStringLiteral(R"JS(
const extractToken = (value) => {
  if (typeof value === "string") {
    const trimmed = value.trim();
    return trimmed === "" ? null : trimmed;
  }
  if (value === null || typeof value !== "object" || Array.isArray(value)) return null;
  for (const key of ["value", "token", "access_token", "accessToken"]) {
    if (Object.prototype.hasOwnProperty.call(value, key)) {
      const found = extractToken(value[key]);
      if (found !== null) return found;
    }
  }
  return null;
};
const authorization = (token) => (token.startsWith("Bearer ") ? token : "Bearer " + token);
)JS");
}

// The three answers travel as unparsed text, so each is decoded on its own later. If several
// requests fail, the status reported is that of the first in the order summary, amount, cost.
// getTimezoneOffset counts minutes behind UTC, hence the sign change: -60 at UTC+1 becomes 3600
// seconds.
QString DeepSeekSite::usageScript()
{
    return tokenFunctions() + QStringLiteral(R"JS(
const item = localStorage.getItem("userToken");
let token = null;
if (item !== null && item !== "") {
  try {
    token = extractToken(JSON.parse(item));
  } catch (e) {
    token = null;
  }
  if (token === null) {
    const trimmed = item.trim();
    token = trimmed === "" ? null : trimmed;
  }
}
const headers = { "Accept": "application/json", "x-client-platform": "web" };
if (token !== null) headers["Authorization"] = authorization(token);

// The last 30 local days, today included, end exclusive.
const now = new Date();
const start = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 29);
const end = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
const startSeconds = Math.floor(start.getTime() / 1000);
const endSeconds = Math.floor(end.getTime() / 1000);
const timeZoneSeconds = -now.getTimezoneOffset() * 60 + 0;
const query = "start=" + startSeconds + "&end=" + endSeconds + "&tz=" + timeZoneSeconds;

const get = async (path) => {
  const response = await fetch(path, { credentials: "include", headers });
  return { status: response.status, text: await response.text() };
};
const [summary, amount, cost] = await Promise.all([
  get("/api/v0/users/get_user_summary"),
  get("/api/v0/usage/by_api_key/amount?" + query),
  get("/api/v0/usage/by_api_key/cost?" + query),
]);
const failed = [summary, amount, cost].find((r) => r.status < 200 || r.status > 299);
return JSON.stringify({
  status: failed ? failed.status : 200,
  body: JSON.stringify({
    summary: summary.text,
    amount: amount.text,
    cost: cost.text,
    start: startSeconds,
    end: endSeconds,
    time_zone_seconds: timeZoneSeconds,
  }),
});
)JS");
}

// Without a stored item the result is a plain false; otherwise it is a JSON text. The fingerprint
// is a hash, so the token itself is not part of the result. sha256Hex has to be spliced in before
// the body that calls it.
QString DeepSeekSite::probeScript()
{
    return tokenFunctions() + QString::fromLatin1(WebSessionScripts::sha256Hex) + QStringLiteral(R"JS(
const item = localStorage.getItem("userToken");
if (item === null || item === "") return false;
try {
  // Unlike the usage script, an item that is not JSON is no session.
  let token = extractToken(JSON.parse(item));
  if (token === null) token = item.trim();
  if (token === "") return false;
  const response = await fetch("/api/v0/users/get_user_summary", {
    credentials: "include",
    headers: { "Accept": "application/json", "x-client-platform": "web", "Authorization": authorization(token) },
  });
  if (response.status < 200 || response.status > 299) return JSON.stringify({ authenticated: false });
  return JSON.stringify({ authenticated: true, fingerprint: await sha256Hex(token) });
} catch (e) {
  return JSON.stringify({ authenticated: false });
}
)JS");
}

namespace Sites {

WebSessionSite deepSeek()
{
    // Built on the first call; later calls copy the same description.
    static const WebSessionSite site = deepSeek(DeepSeekSite::defaultOrigin());
    return site;
}

WebSessionSite deepSeek(const QUrl &origin)
{
    WebSessionSite site;
    site.id = QStringLiteral("deepseek");
    site.displayName = QStringLiteral("DeepSeek");
    site.glyph = ProviderGlyph::deepseek;
    site.origin = origin;
    site.fidelity = Fidelity::derived;
    site.authProbeScript = DeepSeekSite::probeScript();
    site.pollsDuringSignIn = false;
    site.managePath = QStringLiteral("usage");
    site.script = DeepSeekSite::usageScript();
    site.parse = [](const QString &body, const QDateTime &) { return DeepSeekUsage::windows(body); };
    site.detailParse = [](const QString &body) { return DeepSeekUsage::detail(body); };
    return site;
}

}
