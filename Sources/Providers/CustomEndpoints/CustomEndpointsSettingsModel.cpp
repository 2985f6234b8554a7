/*
 * Holds the state of the endpoint settings page and its editor, and writes finished changes to the
 * preferences and the keychain. Editing works on a draft in editingEndpoint with the key apart in
 * draftAPIKey; nothing is stored until saveEditingEndpoint(). Keychain and network work is
 * awaited, so the draft, the record or this object may have changed or gone when a coroutine
 * resumes. For that reason coroutines test a QPointer before touching members, compare
 * m_editGeneration before touching the editor, and look records up again before writing them.
 */
#include "Providers/CustomEndpoints/CustomEndpointsSettingsModel.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/KeychainItem.h"
#include "Settings/Preferences.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUuid>
#include <cmath>

namespace {

QString dollarText(double amount)
{
    return QString::asprintf("$%.2f", amount);
}

std::optional<CustomEndpoint> find(const QList<CustomEndpoint> &list, const QString &id)
{
    for (const CustomEndpoint &endpoint : list)
        if (endpoint.id == id)
            return endpoint;
    return std::nullopt;
}

// The stored key, read off the main thread (the keychain can block); empty when there is none.
QCoro::Task<QString> storedKey(CustomEndpoint endpoint)
{
    auto read = [endpoint] { return endpoint.apiKey().value_or(QString()); };
    co_return co_await Async::runInBackground(std::move(read));
}

// Writes the key (trimmed; a blank one deletes the stored key). Whether the keychain now
// holds what was asked for.
bool storeKey(const CustomEndpoint &endpoint, const QString &key)
{
    if (endpoint.saveAPIKey(key))
        return true;
    // A failure to store a real key is final. For a blank key the aim is that no key is left, so a
    // false result is settled by looking: if no item is found, the request is met.
    if (!key.trimmed().isEmpty())
        return false;
    return !KeychainItem::newest(CustomEndpoint::keychainService, CustomEndpoint::keychainAccount(endpoint.id));
}

}

const QStringList CustomEndpointsSettingsModel::presetColors = {
    QStringLiteral("#6366F1"), QStringLiteral("#10B981"), QStringLiteral("#F97316"), QStringLiteral("#EC4899"),
    QStringLiteral("#14B8A6"), QStringLiteral("#8B5CF6"), QStringLiteral("#3B82F6"), QStringLiteral("#EAB308"),
};

const QStringList CustomEndpointsSettingsModel::presetIcons = {
    QStringLiteral("openai"), QStringLiteral("claude"), QStringLiteral("deepseek"), QStringLiteral("grok"),
    QStringLiteral("meta"),   QStringLiteral("mistral"), QStringLiteral("ollama"), QStringLiteral("lmstudio"),
    QStringLiteral("qwen"),   QStringLiteral("gemini-spark"),
};

// A null network selects the shared one. The references are kept, so both objects must outlive the
// model.
CustomEndpointsSettingsModel::CustomEndpointsSettingsModel(Preferences &preferences, CustomEndpointNetwork *network,
                                                           QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_network(network ? *network : CustomEndpointNetwork::shared())
{
}

QList<CustomEndpoint> CustomEndpointsSettingsModel::endpoints() const
{
    return m_preferences.customEndpoints();
}

// The page.

CustomEndpoint CustomEndpointsSettingsModel::fromPreset(const CustomEndpointPreset *preset) const
{
    CustomEndpoint draft;
    // Always a new id, never the preset's: keychain account and record are both found by it, so
    // using one preset twice gives two independent endpoints.
    draft.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    draft.baseURL = QStringLiteral("https://");
    draft.iconPreset = QStringLiteral("openai");
    if (preset) {
        draft.name = preset->name;
        draft.baseURL = preset->baseURL;
        draft.headerKey = preset->headerKey;
        draft.selectedModel = preset->defaultModel;
        draft.iconPreset = preset->iconPreset;
        draft.accentColorHex = preset->accentColorHex;
    }
    return draft;
}

void CustomEndpointsSettingsModel::open(const CustomEndpoint &draft, bool creating)
{
    // Marks work begun for the previous draft as stale. A key still being read for it, or a save
    // still running, compares its remembered number and then leaves this draft alone.
    ++m_editGeneration;
    editingEndpoint.set(draft);
    // Emptied so that the key of the endpoint edited before cannot be saved with this one.
    draftAPIKey.set(QString());
    urlValidationError.set(std::nullopt);
    saveError.set(std::nullopt);
    isCreatingNew.set(creating);
    testResult.set(std::nullopt);
}

void CustomEndpointsSettingsModel::closeEditor()
{
    // Closing counts as a change too, so a key that arrives late is not put into a closed editor.
    // The address error is left alone here; cancel() and saveEditingEndpoint() clear it
    // themselves.
    ++m_editGeneration;
    editingEndpoint.set(std::nullopt);
    draftAPIKey.set(QString());
    isCreatingNew.set(false);
    testResult.set(std::nullopt);
    saveError.set(std::nullopt);
}

void CustomEndpointsSettingsModel::startNewEndpoint()
{
    open(fromPreset(nullptr), true);
}

void CustomEndpointsSettingsModel::applyPreset(const CustomEndpointPreset &preset)
{
    open(fromPreset(&preset), true);
    showTemplates.set(false);
}

QCoro::Task<void> CustomEndpointsSettingsModel::scanLocalEngines()
{
    QPointer<CustomEndpointsSettingsModel> self(this);
    isScanningPorts.set(true);
    // Earlier finds are dropped at the start, so the page does not offer servers that may have
    // stopped since.
    detectedPresets.set({});
    CustomEndpointNetwork &network = m_network;
    const QList<CustomEndpointPreset> found = co_await network.scanCommonLocalPorts();
    // The page may be destroyed while the ports are being asked; after that not even the scanning
    // flag may be touched.
    if (!self)
        co_return;
    isScanningPorts.set(false);
    detectedPresets.set(found);
}

void CustomEndpointsSettingsModel::setEnabled(const QString &id, bool enabled)
{
    // The current record is read and written back whole with one field changed, so the other
    // fields keep their stored values. An unknown id is ignored.
    std::optional<CustomEndpoint> stored = find(endpoints(), id);
    if (!stored)
        return;
    stored->isEnabled = enabled;
    m_preferences.updateCustomEndpoint(*stored);
}

QCoro::Task<void> CustomEndpointsSettingsModel::edit(QString id)
{
    const std::optional<CustomEndpoint> stored = find(endpoints(), id);
    if (!stored)
        co_return;
    open(*stored, false);
    // Must be read after open(), which raises the number; read earlier, it would never match and
    // the key would never appear.
    const quint64 generation = m_editGeneration;
    QPointer<CustomEndpointsSettingsModel> self(this);
    const CustomEndpoint endpoint = *stored;
    const QString key = co_await storedKey(endpoint);
    // The draft may have been closed, replaced or typed into meanwhile.
    if (self && m_editGeneration == generation && draftAPIKey.value().isEmpty())
        draftAPIKey.set(key);
}

QCoro::Task<void> CustomEndpointsSettingsModel::deleteEndpoint(QString id)
{
    const std::optional<CustomEndpoint> stored = find(endpoints(), id);
    if (!stored)
        co_return;
    QPointer<CustomEndpointsSettingsModel> self(this);
    const CustomEndpoint endpoint = *stored;
    auto remove = [endpoint] { endpoint.deleteAPIKey(); };
    co_await Async::runInBackground(std::move(remove));
    if (!self)
        co_return;
    m_preferences.removeCustomEndpoint(id);
    // Only an editor showing this very endpoint is closed; a draft of another one stays open.
    if (editingEndpoint.value() && editingEndpoint.value()->id == id)
        closeEditor();
}

QCoro::Task<void> CustomEndpointsSettingsModel::testSingleEndpoint(QString id)
{
    const std::optional<CustomEndpoint> stored = find(endpoints(), id);
    if (!stored)
        co_return;
    QPointer<CustomEndpointsSettingsModel> self(this);
    const CustomEndpoint endpoint = *stored;
    // Bound before the first wait: the model may be gone once the key has been read, and then
    // m_network could no longer be reached through it.
    CustomEndpointNetwork &network = m_network;
    const QString key = co_await storedKey(endpoint);
    const CustomEndpointProbe probe = co_await network.testEndpoint(endpoint.baseURL, key, endpoint.headerKey);
    if (!self)
        co_return;
    // Only the probe's three fields change, on the record as it is now; one deleted meanwhile stays gone.
    std::optional<CustomEndpoint> current = find(endpoints(), id);
    if (!current)
        co_return;
    current->lastHealthStatus = probe.health;
    current->lastLatencyMs = probe.latencyMs;
    // A failed probe brings an empty list, as does an answer without recognisable models. Neither
    // wipes the models known from before.
    if (!probe.models.isEmpty())
        current->availableModels = probe.models;
    m_preferences.updateCustomEndpoint(*current);
}

// The fraction is the used share in both display modes; only the text switches to what is left.
// With a budget of 100 and 130 spent, the text reads "$0.00 / $100.00 left". Without a positive
// budget there is no fraction, just the amount used.
CustomEndpointsSettingsModel::Readout CustomEndpointsSettingsModel::usageReadout(const CustomEndpoint &e)
{
    const Locale locale = L10n::locale();
    const bool tokens = e.trackingUnit == CustomEndpointTrackingUnit::tokens;
    const double used = tokens ? e.computedTokensUsedM() : e.computedSpendUSD();
    const std::optional<double> budget = tokens ? e.monthlyBudgetTokensM : e.monthlyBudgetUSD;
    const auto amount = [tokens](double value) { return tokens ? CustomEndpoint::formatTokenMillions(value) : dollarText(value); };
    if (!budget || !(*budget > 0))
        return {std::nullopt, tokens ? L10n::t("Tokens: %1", locale, {amount(used)}) : L10n::t("Spend: %1", locale, {amount(used)})};
    const double b = *budget;
    if (e.displayRemaining)
        return {e.usedFraction(), L10n::t("%1 / %2 left", locale, {amount(std::max(b - used, 0.0)), amount(b)})};
    return {e.usedFraction(), amount(used) + QStringLiteral(" / ") + amount(b)};
}

QString CustomEndpointsSettingsModel::badgeLabel(const CustomEndpoint &endpoint)
{
    // A stored latency wins; the health title appears only while none has been recorded.
    if (endpoint.lastLatencyMs)
        return L10n::t("%1 ms", L10n::locale(), {*endpoint.lastLatencyMs});
    return title(endpoint.lastHealthStatus);
}

CustomEndpointsSettingsModel::Rgba CustomEndpointsSettingsModel::color(const QString &hex)
{
    // Strips a leading "#" and any other marks at both ends. Both loops stop when start and end
    // meet, so a text of marks alone becomes empty and gets the default colour below.
    qsizetype start = 0, end = hex.size();
    while (start < end && !hex[start].isLetterOrNumber())
        ++start;
    while (end > start && !hex[end - 1].isLetterOrNumber())
        --end;
    const QStringView trimmed = QStringView(hex).sliced(start, end - start);

    // The longest hexadecimal number at the start, after an optional 0x.
    QStringView digits = trimmed;
    if (digits.startsWith(u"0x", Qt::CaseInsensitive))
        digits = digits.sliced(2);
    quint64 v = 0;
    // Sixteen digits of four bits fill the 64-bit value exactly. Reading stops at the first other
    // character: "12345G" yields 0x12345, and its six characters still select the six-digit form,
    // giving 1, 35, 69.
    for (qsizetype i = 0; i < digits.size() && i < 16; ++i) {
        const char16_t c = digits[i].unicode();
        const int d = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'a' && c <= u'f' ? c - u'a' + 10 : c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
        if (d < 0)
            break;
        v = v * 16 + quint64(d);
    }
    switch (trimmed.size()) {
    case 8:
        // With eight digits the alpha comes first: "80FF0000" is red at alpha 128.
        return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255), int((v >> 24) & 255)};
    case 6:
        return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255), 255};
    case 3:
        // Multiplying by 17 doubles a hex digit, so F becomes FF: "F0A" gives 255, 0, 170.
        return {int(((v >> 8) & 15) * 17), int(((v >> 4) & 15) * 17), int((v & 15) * 17), 255};
    default:
        // Any other length gives the same colour as #6366F1, the first of presetColors.
        return {99, 102, 241, 255};
    }
}

// The editor.

void CustomEndpointsSettingsModel::updateDraft(const std::function<void(CustomEndpoint &)> &change)
{
    std::optional<CustomEndpoint> draft = editingEndpoint.value();
    if (!draft)
        return;
    change(*draft);
    editingEndpoint.set(draft);
}

void CustomEndpointsSettingsModel::setBaseURL(const QString &text)
{
    updateDraft([&text](CustomEndpoint &e) { e.baseURL = text; });
    // Typing can only clear the error, never raise it; a half-typed address is not complained
    // about until saving.
    if (CustomEndpoint::isValidURL(text) && urlValidationError.value())
        urlValidationError.set(std::nullopt);
}

void CustomEndpointsSettingsModel::chooseIconPreset(const QString &rawName)
{
    updateDraft([&rawName](CustomEndpoint &e) {
        e.iconPreset = rawName;
        // The custom file has to go, or it would still be in the record beside the newly chosen
        // preset. The reverse, setCustomIcon(), keeps the preset name.
        e.customIconFilename.reset();
    });
}

void CustomEndpointsSettingsModel::setCustomIcon(const QString &filename)
{
    updateDraft([&filename](CustomEndpoint &e) { e.customIconFilename = filename; });
}

void CustomEndpointsSettingsModel::resetSpend()
{
    // Changes the draft only; the stored figure stays until the draft is saved.
    updateDraft([](CustomEndpoint &e) { e.currentSpendUSD = 0; });
}

void CustomEndpointsSettingsModel::resetTokens()
{
    updateDraft([](CustomEndpoint &e) { e.currentTokensUsedM = 0; });
}

bool CustomEndpointsSettingsModel::isSaveEnabled() const
{
    const auto &draft = editingEndpoint.value();
    // A malformed address does not disable saving; saveEditingEndpoint() rejects it with a
    // message. The saving flag bars a second save while the first waits for the keychain.
    return draft && !draft->name.isEmpty() && !draft->baseURL.isEmpty() && !m_saving;
}

bool CustomEndpointsSettingsModel::isTestEnabled() const
{
    const auto &draft = editingEndpoint.value();
    return draft && !draft->baseURL.isEmpty() && !isTesting.value();
}

QCoro::Task<void> CustomEndpointsSettingsModel::runTestConnection()
{
    if (!editingEndpoint.value() || isTesting.value())
        co_return;
    QPointer<CustomEndpointsSettingsModel> self(this);
    isTesting.set(true);
    testResult.set(std::nullopt);
    // Tests what is in the editor, including a key not yet saved. The copies keep the test to one
    // state while the user types on.
    const CustomEndpoint tested = *editingEndpoint.value();
    const QString key = draftAPIKey.value();
    CustomEndpointNetwork &network = m_network;
    const CustomEndpointProbe probe = co_await network.testEndpoint(tested.baseURL, key, tested.headerKey);
    if (!self)
        co_return;
    // Reset before the draft is compared, so testing becomes possible again even if the editor was
    // closed or moved to another endpoint.
    isTesting.set(false);
    testResult.set(probe);
    // Only into the draft of the endpoint that was tested.
    if (!editingEndpoint.value() || editingEndpoint.value()->id != tested.id)
        co_return;
    updateDraft([&probe](CustomEndpoint &e) {
        e.lastHealthStatus = probe.health;
        e.lastLatencyMs = probe.latencyMs;
        if (probe.models.isEmpty())
            return;
        e.availableModels = probe.models;
        // Fills an empty choice with the first id of the sorted list; a model the user has picked
        // is kept.
        if (e.selectedModel.isEmpty())
            e.selectedModel = probe.models.first();
    });
}

// The key is written first and the record last, so a keychain failure leaves the record as it was.
// Since the endpoint may be deleted during each wait, its existence is checked before and after
// the key is written. A save under way finishes even if the editor is closed meanwhile; the
// generation only decides whether this editor gets the message or is closed.
QCoro::Task<void> CustomEndpointsSettingsModel::saveEditingEndpoint()
{
    if (!editingEndpoint.value() || m_saving)
        co_return;
    CustomEndpoint draft = *editingEndpoint.value();
    if (!CustomEndpoint::isValidURL(draft.baseURL)) {
        urlValidationError.set(L10n::t("URL must start with http:// or https:// and have a valid host.", L10n::locale()));
        co_return;
    }
    urlValidationError.set(std::nullopt);
    saveError.set(std::nullopt);
    // Blanks around an address make every request to it fail.
    draft.baseURL = draft.baseURL.trimmed();
    const bool creating = isCreatingNew.value();
    const quint64 generation = m_editGeneration;
    const QString key = draftAPIKey.value();
    const QString gone = L10n::t("This endpoint was deleted while you were editing it, so nothing was saved.", L10n::locale());

    QPointer<CustomEndpointsSettingsModel> self(this);
    // Captures this, so it may be called only after self has been checked. A new endpoint is not
    // in the list yet and therefore counts as existing.
    const auto exists = [this, &draft, creating] { return creating || find(endpoints(), draft.id).has_value(); };
    const auto deleteKey = [draft] { draft.deleteAPIKey(); };
    m_saving = true;
    if (!exists()) {
        // Deleted while the editor was open: its key must not stay behind without it.
        co_await Async::runInBackground(deleteKey);
        if (!self)
            co_return;
        m_saving = false;
        if (m_editGeneration == generation)
            saveError.set(gone);
        co_return;
    }
    auto writeKey = [draft, key] { return storeKey(draft, key); };
    const bool keyStored = co_await Async::runInBackground(std::move(writeKey));
    if (!self)
        co_return;
    if (!exists()) { // deleted while the key was being written
        // The key just written would otherwise outlive its record, with nothing left to find it
        // by.
        co_await Async::runInBackground(deleteKey);
        if (!self)
            co_return;
        m_saving = false;
        if (m_editGeneration == generation)
            saveError.set(gone);
        co_return;
    }
    m_saving = false;
    if (!keyStored) {
        if (m_editGeneration == generation)
            saveError.set(L10n::t("The API key could not be saved in the keyring, so nothing was saved.", L10n::locale()));
        co_return;
    }
    // No wait lies between the last check and this write, so the record cannot vanish in between.
    if (creating)
        m_preferences.addCustomEndpoint(draft);
    else
        m_preferences.updateCustomEndpoint(draft);
    if (m_editGeneration == generation)
        closeEditor();
}

void CustomEndpointsSettingsModel::cancel()
{
    closeEditor();
    urlValidationError.set(std::nullopt);
}

QString CustomEndpointsSettingsModel::tokenFieldText(const std::optional<double> &value)
{
    if (!value)
        return {};
    // Whole numbers appear without a decimal point or exponent, so 12.0 reads "12". Others use the
    // fewest digits that give the same value back: 0.1 stays "0.1".
    if (std::trunc(*value) == *value && std::abs(*value) < 1e15)
        return QString::asprintf("%.0f", *value);
    return QString::number(*value, 'g', QLocale::FloatingPointShortest);
}

QString CustomEndpointsSettingsModel::dollarFieldText(const std::optional<double> &value)
{
    return value ? QString::asprintf("%.2f", *value) : QString();
}

// Blank and malformed texts both give no value. The pattern lets "12.", ".5" and "1e3" through and
// keeps out forms such as "inf" or "1,5".
std::optional<double> CustomEndpointsSettingsModel::parseNumber(const QString &text)
{
    QString bare = text;
    bare.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    if (bare.isEmpty())
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // An infinite figure could not be stored at all.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

#include "moc_CustomEndpointsSettingsModel.cpp"
