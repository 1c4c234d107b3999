/*
 * Recovers an escaped exception's message by rethrowing it, and finishes a message's punctuation
 * for display.
 */
#include "form/ErrorBoxText.h"

#include "numbers/Errors.h"

namespace borvanto {

std::string ErrorBoxText(const std::string& message) {
    // The cast makes UTF-8 bytes above 127 sort after '.' even where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string ErrorMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler";
    }
}

}  // namespace borvanto
