/*
 * Words the state of a local model server: a summary of how many models are loaded, and for each
 * model its memory, context limit, quantization and unload time. Memory text and memory label are
 * chosen by separate methods that look at the same GPU figure, and detail() joins them into one
 * line. Missing values become placeholder words or a dash. Numbers are formatted by ICU for the
 * locale, with plain Qt formatting as the fallback.
 */
#include "Model/LocalRuntimeReading.h"

#include "Platform/DateFormatter.h"
#include "Platform/IcuText.h"

#include "L10n.h"

#include <memory>
#include <unicode/numberformatter.h>

namespace {
// The locale's digits, decimal mark and grouping, with at most maxFraction fraction digits.
QString decimalText(double value, int maxFraction, const Locale &locale)
{
    // One status runs through the whole chain; after a failure ICU skips the remaining work, so it
    // is checked once at the end.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icu::Locale(locale.icuName().constData()))
                                        .precision(icu::number::Precision::minMaxFraction(0, maxFraction))
                                        .formatDouble(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return QString::number(value, 'f', maxFraction);
    return IcuText::toQString(text);
}

QString integerText(qint64 value, const Locale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icu::Locale(locale.icuName().constData()))
                                        .formatInt(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return IcuText::toQString(text);
}

}

QString LocalRuntimeReading::summary(const Locale &locale) const
{
    if (models.isEmpty())
        return L10n::t("Server reachable · No models loaded", locale);
    const auto count = models.size();
    // Languages with more plural forms than two word these without inflecting the noun.
    if (count == 1)
        return L10n::t("1 model loaded", locale);
    // The count is passed as finished text, which keeps the locale's digits and grouping.
    return L10n::t("%1 models loaded", locale, {integerText(count, locale)});
}

QString LocalRuntimeReading::Model::memoryText(const Locale &locale) const
{
    // A GPU figure of 0 does not count as a reading here, so the general memory figure is used
    // instead. memoryLabel() tests the same limit and must change along with this.
    std::optional<qint64> bytes;
    if (gpuMemoryBytes && *gpuMemoryBytes >= 1)
        bytes = gpuMemoryBytes;
    else
        bytes = memoryBytes;
    if (!bytes)
        return QStringLiteral("—");

    // Largest first, so the first unit that fits wins. Units are powers of two: 1,610,612,736
    // bytes divided by 2^30 show as 1.5 GB. The top power, 60, still fits a signed 64-bit shift.
    static const struct {
        const char *name;
        int power;
    } units[] = {{"EB", 60}, {"PB", 50}, {"TB", 40}, {"GB", 30}, {"MB", 20}, {"KB", 10}};
    // Stays in force for amounts below 1,024 bytes, as in "512 B".
    const char *unit = "B";
    double divisor = 1;
    for (const auto &candidate : units) {
        if (*bytes >= (qint64(1) << candidate.power)) {
            unit = candidate.name;
            divisor = double(qint64(1) << candidate.power);
            break;
        }
    }
    return decimalText(double(*bytes) / divisor, 1, locale) + QLatin1Char(' ') + QLatin1String(unit);
}

QString LocalRuntimeReading::Model::memoryLabel(const Locale &locale) const
{
    if (memoryKind == MemoryKind::modelSize)
        return L10n::t("Model size", locale);
    // An absent GPU figure leaves the place unknown, hence the neutral word; a figure of 0 means
    // RAM.
    if (!gpuMemoryBytes)
        return L10n::t("Memory", locale);
    return *gpuMemoryBytes >= 1 ? L10n::t("VRAM", locale) : L10n::t("RAM", locale);
}

std::optional<QString> LocalRuntimeReading::Model::contextText(const Locale &locale) const
{
    if (!contextLength)
        return std::nullopt;
    return L10n::t("%1 tokens", locale, {integerText(*contextLength, locale)});
}

QString LocalRuntimeReading::Model::detail(const Locale &locale) const
{
    // True exactly when memoryText() finds a figure, so its dash never appears in this line. The
    // lower-case "unavailable" follows the label inside the phrase, unlike the capitalised one
    // used for the other values.
    const bool hasMemory = (gpuMemoryBytes && *gpuMemoryBytes >= 1) || memoryBytes;
    const QString unavailable = L10n::t("Unavailable", locale);
    return L10n::t("%1 %2 · Context limit %3 · Quantization %4", locale,
                   {memoryLabel(locale), hasMemory ? memoryText(locale) : L10n::t("unavailable", locale),
                    contextText(locale).value_or(unavailable), quantizationLevel.value_or(unavailable)});
}

QString LocalRuntimeReading::Model::unloadText(const QDateTime &now, const Locale &locale) const
{
    if (!expiresAt)
        return L10n::t("Unavailable", locale);
    // An expiry equal to now already counts as pending, so only a future time reaches the relative
    // wording.
    if (!(*expiresAt > now))
        return L10n::t("Pending", locale);
    return relativeDateText(*expiresAt, now, locale);
}
