#include "app/mWinError.h"

#include <climits>
#include <cstring>

namespace mWinError {

QString WinErrorText(long Code) {
    if (Code <= 0 || Code > INT_MAX) {
        return {};
    }
    // strerrordesc_np answers nullptr for a code it does not know, where strerror would make up
    // "Unknown error N".
    const char* text = strerrordesc_np(static_cast<int>(Code));
    if (text == nullptr) {
        return {};
    }
    return QString::fromUtf8(text) + QStringLiteral("\r\n");
}

} // namespace mWinError
