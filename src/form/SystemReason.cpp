#include "form/SystemReason.h"

#include <cstring>
#ifdef __GLIBC__
#include <locale.h>
#endif

namespace borvanto {

std::string SystemReason(int error) {
#ifdef __GLIBC__
    // Taken without setting the process locale, which would change how
    // numbers are read and written.
    const locale_t user =
        newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (user != static_cast<locale_t>(nullptr)) {
        std::string reason = strerror_l(error, user);
        freelocale(user);
        return reason;
    }
#endif
    // Elsewhere the C library's own words, which do not follow the locale.
    return std::strerror(error);
}

}  // namespace borvanto
