/*
 * Describes a region's MiniMax console as a web session site: its origin, a script that tells
 * whether the page is signed in, a script that fetches the remains answer, and a parser for that
 * answer. Both scripts begin with the same readRemains definition, so a refusal carried inside an
 * HTTP 200 reaches each of them as a 401. The addresses come in through MiniMaxConsole, so other
 * hosts go through the same building code as a region's own.
 */
#include "Providers/MiniMax/MiniMaxSite.h"

#include "Providers/MiniMax/MiniMaxUsage.h"
#include "Providers/WebSession/Site/WebSessionScripts.h"

#include <nlohmann/json.hpp>

namespace {
// Defines readRemains(): the remains answer as {status, body}, read with the page's cookies.
// The service says "signed out" with its own code 1004, mostly inside an HTTP 200; that
// becomes 401. Fetch failures throw.
QString remainsFunction(const QUrl &remains)
{
    // The address as a JavaScript string literal.
    const QString address = QString::fromStdString(nlohmann::json(remains.toString(QUrl::FullyEncoded).toStdString()).dump());
    // One arg() call fills %1 and does not rescan what it inserted, so percent escapes in the
    // address survive; a second chained arg() could take one for a marker. A body that is not JSON
    // keeps its HTTP status.
    return QStringLiteral(R"JS(
const remainsAddress = %1;
const readRemains = async () => {
  const response = await fetch(remainsAddress, { credentials: "include", headers: { "Accept": "application/json" } });
  let status = response.status;
  const body = await response.text();
  try {
    const parsed = JSON.parse(body);
    const isObject = (value) => value !== null && typeof value === "object";
    const base = !isObject(parsed) ? undefined
      : isObject(parsed.base_resp) ? parsed.base_resp
      : isObject(parsed.data) ? parsed.data.base_resp : undefined;
    if (status === 1004 || (isObject(base) && Number(base.status_code) === 1004)) status = 401;
  } catch (e) {}
  return { status, body };
};
)JS")
        .arg(address);
}
}

MiniMaxConsole MiniMaxConsole::of(MiniMaxRegion region)
{
    return MiniMaxConsole{platformOrigin(region), remainsURL(region)};
}

QString MiniMaxSite::usageScript(const QUrl &remains)
{
    // Nothing is caught here, so a failed fetch rejects the script instead of passing for an
    // answer.
    return remainsFunction(remains) + QStringLiteral(R"JS(
const { status, body } = await readRemains();
return JSON.stringify({ status, body });
)JS");
}

QString MiniMaxSite::probeScript(const QUrl &remains)
{
    // The helpers come first because the body calls them. A failed fetch counts as signed out,
    // while a missing token or a failed digest only leaves the fingerprint null.
    return remainsFunction(remains) + QString::fromLatin1(WebSessionScripts::sha256Hex) + QStringLiteral(R"JS(
try {
  const { status } = await readRemains();
  if (status < 200 || status > 299) return JSON.stringify({ authenticated: false });
  // The digest names the session for an account switch; the token itself stays in the page.
  const token = localStorage.getItem("access_token");
  let fingerprint = null;
  if (token !== null && token !== "") {
    try {
      fingerprint = await sha256Hex(token);
    } catch (e) {
      fingerprint = null;
    }
  }
  return JSON.stringify({ authenticated: true, fingerprint });
} catch (e) {
  return JSON.stringify({ authenticated: false });
}
)JS");
}

namespace Sites {

WebSessionSite minimax(MiniMaxRegion region)
{
    return minimax(MiniMaxConsole::of(region));
}

WebSessionSite minimax(const MiniMaxConsole &console)
{
    WebSessionSite site;
    site.id = QStringLiteral("minimax");
    site.displayName = QStringLiteral("MiniMax");
    site.glyph = ProviderGlyph::minimax;
    site.origin = console.origin;
    site.fidelity = Fidelity::derived;
    site.authProbeScript = MiniMaxSite::probeScript(console.remains);
    // An address without a host adds no entry, so no empty name gets into the list.
    if (!console.remains.host().isEmpty())
        site.associatedHosts = {console.remains.host()};
    site.pollsDuringSignIn = false;
    site.managePath = QStringLiteral("usage");
    site.script = MiniMaxSite::usageScript(console.remains);
    // Only the windows: the MiniMax provider names its headline and weekly windows itself.
    site.parse = [](const QString &body, const QDateTime &now) { return MiniMaxUsage::parse(body.toUtf8(), now).windows; };
    return site;
}

}
