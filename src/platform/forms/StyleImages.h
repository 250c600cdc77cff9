#pragma once

namespace qm::forms {

// Decodes the images the style draws windows with into the pixmap cache, once per process, before
// the style asks for them; see StyleImages.cpp.
void PreloadStyleImages();

} // namespace qm::forms
