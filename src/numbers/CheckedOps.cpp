#include "numbers/CheckedOps.h"

namespace borvanto {

void RaiseFloatError(unsigned flags) {
#if !BORVANTO_EXTENDED_SOFTWARE
    // The flags stay set on the x87 until cleared; the next operation would
    // clear them too, but outside code should not see them.
    x87::ClearFlags();
#endif
    if (flags & kFlagInvalid) throw EInvalidOp();
    if (flags & kFlagZeroDivide) throw EZeroDivide();
    throw EOverflow();
}

}  // namespace borvanto
