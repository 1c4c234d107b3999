// The frame of a scroll area (result box, list) kept whole at a fractional
// display scale. There the children's device pixels overlap the one-pixel
// frame around them and, painted after it, hide part or all of it; lines that
// fall on a device pixel the box shares with its neighbour are clipped away.
// An empty list would then not stand out from the background. At whole
// scales the frame is the style's own, untouched.
#pragma once

class QFrame;

namespace borvanto::platform {

void KeepFrameOnTop(QFrame* frame);

}  // namespace borvanto::platform
