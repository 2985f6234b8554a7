/*
 * Turns a captured sign-out failure into text by rethrowing it and matching its type.
 */
#include "Model/SignOutError.h"

QString SignOutError::message(const std::exception_ptr &failure)
{
    if (!failure)
        return QString();
    try {
        // SignOutError derives from std::exception, so its handler must come first.
        std::rethrow_exception(failure);
    } catch (const SignOutError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
