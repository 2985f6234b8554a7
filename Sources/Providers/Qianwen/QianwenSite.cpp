/*
 * Builds the site description for the QianwenAI console, including two JavaScript programs meant
 * to run in its page. Both programs start with the same helper text, which reads the security
 * token out of the home host's answer. The probe reports whether there is a session, and the usage
 * program goes on to query the gateway with the token. The usage program returns JSON text with a
 * status and a body, and QianwenUsage::windows() is set as the parser for that body.
 */
#include "Providers/Qianwen/QianwenSite.h"

#include "Providers/Qianwen/QianwenUsage.h"
#include "Providers/WebSession/Site/WebSessionScripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// A JavaScript string literal of the text.
QString literal(const QString &text)
{
    // Qt's JSON writer takes an array or an object at the top, so the text is wrapped in an array:
    // abc gives ["abc"], and cutting the first and last byte leaves "abc" with its quotes and
    // escapes.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The address of `path` on a host given by its base URL.
QString address(const QUrl &base, const QString &path)
{
    // The base's own path is dropped first, since it may end in a slash and the added path begins
    // with one. The result is already quoted, so scripts insert it without quotes of their own.
    return literal(base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() + path);
}

// Defines homeAddress and securityToken(): the console's security token from the home host,
// or null. Fetch failures throw; an answer that does not read gives null.
QString securityTokenFunction(const QianwenConsole &console)
{
    // Supplies definitions and sends nothing itself; each script does its own fetch and hands the
    // text to tokenIn. The answer may be wrapped in a "payload" member or stand bare, and its code
    // may be the number 200 or the text "200", as both are compared as text. The script must hold
    // no other percent sign followed by a digit, which arg() would take for a placeholder.
    return QStringLiteral(R"JS(
const homeAddress = %1;
const payloadOf = (parsed) =>
  parsed !== null && typeof parsed === "object" && parsed.payload !== undefined && parsed.payload !== null
    ? parsed.payload : parsed;
const tokenIn = (text) => {
  try {
    const payload = payloadOf(JSON.parse(text));
    if (payload === null || typeof payload !== "object" || String(payload.code) !== "200") return null;
    const token = payload.data === null || payload.data === undefined ? undefined : payload.data.secToken;
    return token === undefined || token === null || String(token) === "" ? null : String(token);
  } catch (e) {
    return null;
  }
};
)JS")
        .arg(address(console.home, QStringLiteral("/tool/user/info.json")));
}
}

QianwenConsole QianwenConsole::standard()
{
    return QianwenConsole{QUrl(QStringLiteral("https://bailian.console.qianwenai.com/")),
                          QUrl(QStringLiteral("https://home.console.qianwenai.com/")),
                          QUrl(QStringLiteral("https://bailian-cs.console.qianwenai.com/")),
                          QStringLiteral("account.qianwenai.com"), QStringLiteral("account.aliyun.com")};
}

QString QianwenSite::usageScript(const QianwenConsole &console)
{
    // The final arg() applies to this second text alone, because the helper text had its address
    // filled in before. Cookies are asked for explicitly since the home and gateway hosts differ
    // from the page's. A failed fetch throws out of the script. The gateway's own status is passed
    // on unless the body carries a signed-out marker, which turns it into 401; a body that is not
    // JSON keeps its status and goes through unchanged.
    return securityTokenFunction(console) + QStringLiteral(R"JS(
const home = await fetch(homeAddress, { credentials: "include", headers: { "Accept": "application/json" } });
const secToken = tokenIn(await home.text());
// Signed out, the console still answers 200: its body says so.
if (secToken === null) return JSON.stringify({ status: 401, body: JSON.stringify({ code: "ConsoleNeedLogin" }) });

const config = typeof ALIYUN_CONSOLE_CONFIG === "object" && ALIYUN_CONSOLE_CONFIG !== null ? ALIYUN_CONSOLE_CONFIG : null;
const cornerstoneParam = {
  domain: location.hostname,
  consoleSite: "QIANWENAI",
  console: "ONE_CONSOLE",
  xsp_lang: config && config.LOCALE ? config.LOCALE : "zh-CN",
  protocol: "V2",
  productCode: "p_efm",
};
const params = JSON.stringify({
  Api: "zeldaHttp.apikeyMgr./tokenplan/personal/api/v2/usage",
  Data: { cornerstoneParam },
  V: "1.0",
});
const form = new URLSearchParams([
  ["product", "sfm_bailian"],
  ["action", "BroadScopeAspnGateway"],
  ["sec_token", secToken],
  ["region", "cn-beijing"],
  ["params", params],
]);
const response = await fetch(%1, {
  method: "POST",
  credentials: "include",
  headers: { "Content-Type": "application/x-www-form-urlencoded" },
  body: form.toString(),
});
let status = response.status;
const body = await response.text();
// The markers on which the console's own client says the session expired; all come with 200.
try {
  const envelope = JSON.parse(body);
  const data = envelope.data === undefined || envelope.data === null ? {} : envelope.data;
  const markers = ["consoleneedlogin", "bailiangateway.login.notlogined", "no_login"];
  for (const value of [envelope.code, data.errorCode, data.code]) {
    const text = value === undefined || value === null ? "" : String(value);
    if (markers.includes(text.trim().toLowerCase())) status = 401;
  }
} catch (e) {}
return JSON.stringify({ status, body });
)JS")
        .arg(address(console.gateway, QStringLiteral("/data/api.json")));
}

QString QianwenSite::probeScript(const QianwenConsole &console)
{
    // The pieces are joined so that definitions precede their use. Unlike the usage script, this
    // one turns a failed fetch or a non-2xx status into "not authenticated", so a lost connection
    // looks the same as being signed out. The fingerprint stays equal as long as the token does,
    // and changes with it.
    return securityTokenFunction(console) + QString::fromLatin1(WebSessionScripts::sha256Hex) + QStringLiteral(R"JS(
try {
  const home = await fetch(homeAddress, { credentials: "include", headers: { "Accept": "application/json" } });
  if (home.status < 200 || home.status > 299) return JSON.stringify({ authenticated: false });
  const secToken = tokenIn(await home.text());
  if (secToken === null) return JSON.stringify({ authenticated: false });
  // The digest is the session's identity; the token itself stays in the page.
  return JSON.stringify({ authenticated: true, fingerprint: await sha256Hex(secToken) });
} catch (e) {
  return JSON.stringify({ authenticated: false });
}
)JS");
}

namespace Sites {

WebSessionSite qianwen()
{
    // Built on the first call, scripts included; later calls return copies of the same
    // description.
    static const WebSessionSite site = qianwen(QianwenConsole::standard());
    return site;
}

WebSessionSite qianwen(const QianwenConsole &console)
{
    WebSessionSite site;
    site.id = QStringLiteral("qianwenai");
    site.displayName = QStringLiteral("QianwenAI");
    site.glyph = ProviderGlyph::qianwenAI;
    site.origin = console.origin;
    site.fidelity = Fidelity::derived;
    site.authProbeScript = QianwenSite::probeScript(console);
    // The hosts besides the page's own that take part: two that the scripts call and two for
    // signing in.
    site.associatedHosts = {console.home.host(), console.gateway.host(), console.accountHost, console.aliyunAccountHost};
    site.pollsDuringSignIn = true;
    site.managePath = QStringLiteral("home/analytics/token-plan/individual");
    // Both ids name the one window that QianwenUsage::windows() produces, and must change together
    // with its id.
    site.headlineID = QStringLiteral("week");
    site.weeklyID = QStringLiteral("week");
    site.script = QianwenSite::usageScript(console);
    site.parse = [](const QString &body, const QDateTime &now) { return QianwenUsage::windows(body, now); };
    return site;
}

}
