// GLib's headers use "signals" as a field name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "L10n.h"
#include "Platform/KeychainItem.h"
#include "Platform/SecretServiceKeychain.h"

#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace KeychainStatusTests {

using namespace Keychain;
using Step = SecretServiceKeychain::Step;

namespace {

// Every loop and size check over statuses in these tests runs on this list, so a status missing
// here goes unchecked. Each must stand here once: a repeat would make the sets in the uniqueness
// test smaller than the list.
const std::vector<Status> everyStatus{success,       itemNotFound,  interactionNotAllowed,
                                      authorizationFailed, userCancelled, notAvailable,
                                      duplicateItem, invalidParameter, serviceFailure};

// The sentences are written in English, so "en" is the one entry that is not required to differ
// from the source text.
const QStringList languages{"en", "fr", "de", "ja", "ko", "pt-BR", "ru", "zh-Hans", "zh-Hant", "uk", "uz"};

// One row of the table: the error as libsecret reports it, the circumstances, and the status it
// must become. The error alone is not enough: G_DBUS_ERROR_FAILED means serviceFailure at
// Step::any but interactionNotAllowed at Step::unlock.
struct Answer
{
    const char *what;
    // Codes are only unique within their domain, so a row needs both to name an error.
    GQuark domain; // 0: libsecret gave no error
    int code;
    Step step;
    // Sets what a cancelled call means. With the limit passed, G_IO_ERROR_CANCELLED becomes
    // notAvailable at Step::any, but userCancelled at Step::unlock, where a prompt was still
    // waiting for the user.
    bool timeLimitPassed;
    Status expected;
};

} // namespace

// What libsecret answers, where in an operation, and what that means to the rest of the program.
TEST(SecretServiceAnswers, MapToTheStatusAndSentenceThatSayWhatHappened)
{
    // These macros call functions that register the domain at run time, so their values are not
    // compile-time constants.
    const GQuark io = G_IO_ERROR;
    const GQuark dbus = G_DBUS_ERROR;
    const GQuark secret = SECRET_ERROR;
    const std::vector<Answer> answers = {
        // No bus, no service, no answer in time.
        {"no session bus (our own answer before connecting)", io, G_IO_ERROR_NOT_FOUND, Step::any, false, notAvailable},
        {"the bus socket refuses", io, G_IO_ERROR_CONNECTION_REFUSED, Step::any, false, notAvailable},
        {"a bus that autolaunch could not start", G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT, Step::any, false, notAvailable},
        {"no Secret Service on the bus", dbus, G_DBUS_ERROR_SERVICE_UNKNOWN, Step::any, false, notAvailable},
        {"the service's name has no owner", dbus, G_DBUS_ERROR_NAME_HAS_NO_OWNER, Step::any, false, notAvailable},
        {"the service went away mid-call", dbus, G_DBUS_ERROR_NO_REPLY, Step::any, false, notAvailable},
        {"the bus closed", dbus, G_DBUS_ERROR_DISCONNECTED, Step::byPath, false, notAvailable},
        {"the time limit passed", io, G_IO_ERROR_CANCELLED, Step::any, true, notAvailable},
        {"the service went away while unlocking", dbus, G_DBUS_ERROR_SERVICE_UNKNOWN, Step::unlock, false, notAvailable},
        // Locked, and the user's part in it.
        {"the collection is locked", secret, SECRET_ERROR_IS_LOCKED, Step::any, false, interactionNotAllowed},
        {"a locked item read by path", secret, SECRET_ERROR_IS_LOCKED, Step::byPath, false, interactionNotAllowed},
        {"an unlock prompt that could not be shown", secret, SECRET_ERROR_PROTOCOL, Step::unlock, false, interactionNotAllowed},
        {"an unlock the service failed", dbus, G_DBUS_ERROR_FAILED, Step::unlock, false, interactionNotAllowed},
        {"the unlock prompt dismissed (fewer unlocked, no error)", 0, 0, Step::unlock, false, userCancelled},
        {"the unlock prompt still open at the time limit", io, G_IO_ERROR_CANCELLED, Step::unlock, true, userCancelled},
        {"access denied by the bus policy", dbus, G_DBUS_ERROR_ACCESS_DENIED, Step::any, false, authorizationFailed},
        {"access denied while unlocking", dbus, G_DBUS_ERROR_ACCESS_DENIED, Step::unlock, false, authorizationFailed},
        {"authentication failed", dbus, G_DBUS_ERROR_AUTH_FAILED, Step::any, false, authorizationFailed},
        // Items.
        {"an item that exists already", secret, SECRET_ERROR_ALREADY_EXISTS, Step::any, false, duplicateItem},
        {"a path that names no object", secret, SECRET_ERROR_NO_SUCH_OBJECT, Step::byPath, false, itemNotFound},
        {"a path the bus knows nothing at", dbus, G_DBUS_ERROR_UNKNOWN_OBJECT, Step::byPath, false, itemNotFound},
        {"a path with no item interface", dbus, G_DBUS_ERROR_UNKNOWN_METHOD, Step::byPath, false, itemNotFound},
        {"no such object, not asked by path", secret, SECRET_ERROR_NO_SUCH_OBJECT, Step::any, false, serviceFailure},
        {"arguments the service refused", dbus, G_DBUS_ERROR_INVALID_ARGS, Step::any, false, invalidParameter},
        // Anything else.
        {"a protocol error", secret, SECRET_ERROR_PROTOCOL, Step::any, false, serviceFailure},
        {"the service failed", dbus, G_DBUS_ERROR_FAILED, Step::any, false, serviceFailure},
        {"an answer without what was asked for", 0, 0, Step::any, false, serviceFailure},
        {"an error of another kind", G_FILE_ERROR, G_FILE_ERROR_FAILED, Step::byPath, false, serviceFailure},
    };
    // The checks are EXPECTs, so one wrong row does not hide the rows after it, and the trace
    // names the row that failed.
    for (const Answer &answer : answers) {
        SCOPED_TRACE(answer.what);
        // Domain 0 leaves the pointer null, which is how GLib says that no error was set. The
        // status then rests on the step: userCancelled for Step::unlock, serviceFailure for
        // Step::any.
        GError *error = answer.domain ? g_error_new_literal(answer.domain, answer.code, "message") : nullptr;
        // The error stays ours across this call and is released just below, so statusOf must
        // neither free it nor keep it.
        const Status status = SecretServiceKeychain::statusOf(error, answer.step, answer.timeLimitPassed);
        // g_error_free does not accept null, and the rows with domain 0 have no error to free.
        if (error)
            g_error_free(error);
        EXPECT_EQ(status, answer.expected);
        EXPECT_EQ(statusName(status), toRaw(answer.expected));
        EXPECT_STREQ(sentence(status), sentence(answer.expected));
    }
}

TEST(KeychainStatus, EachHasItsOwnNameAndSentence)
{
    // Sets drop duplicates, so two statuses sharing a name or a sentence would leave fewer than
    // the nine entries expected below.
    QSet<QString> names;
    QSet<QString> sentences;
    for (const Status status : everyStatus) {
        names.insert(statusName(status));
        sentences.insert(QString::fromUtf8(sentence(status)));
        // The name must also lead back to the same status, so fromRaw has to know every name that
        // statusName gives out.
        EXPECT_EQ(fromRaw<Status>(statusName(status)), status);
    }
    EXPECT_EQ(names.size(), qsizetype(everyStatus.size()));
    EXPECT_EQ(sentences.size(), qsizetype(everyStatus.size()));
    // The checks above would still pass if a name or sentence changed to another unique one; these
    // two literals pin the exact text.
    EXPECT_EQ(statusName(interactionNotAllowed), "interactionNotAllowed");
    EXPECT_STREQ(sentence(notAvailable), "No keyring is available: no Secret Service answers on the session bus.");
}

// What a user may read about the keychain: each status's sentence in every language, and the
// text of a failed lookup. None carries a number.
TEST(KeychainStatus, NoTextAUserReadsCarriesANumber)
{
    // Without the Unicode properties option, \d matches 0 to 9 only. Being static, the pattern is
    // built once for all languages.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        // Lives for one turn of the loop, so it covers all nine lookups in this language and is
        // gone before the next language is set.
        Testing::AppLanguageScope scope(language == "en" ? QString() : language);
        for (const Status status : everyStatus) {
            const QString shown = L10n::t(sentence(status), L10n::locale());
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_FALSE(shown.contains(digit)) << shown.toStdString();
            // A translation equal to the English sentence counts as missing.
            if (language != "en") {
                EXPECT_NE(shown, QString::fromUtf8(sentence(status))) << "untranslated: " << shown.toStdString();
            }
        }
    }
    // The exception carries the untranslated sentence whatever language was tested before, and
    // keeps the status for callers that must tell failures apart.
    for (const Status status : everyStatus) {
        const KeychainError error(status);
        EXPECT_STREQ(error.what(), sentence(status));
        EXPECT_EQ(error.status(), status);
    }
}

} // namespace KeychainStatusTests
