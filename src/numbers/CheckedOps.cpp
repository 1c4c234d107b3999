#include "numbers/CheckedOps.h"

namespace borvanto::x87 {

void Raise(unsigned short status) {
    ClearFlags();
    if (status & kInvalid) throw EInvalidOp();
    if (status & kZeroDivide) throw EZeroDivide();
    throw EOverflow();
}

}  // namespace borvanto::x87
