#pragma once

// The versions of the current label file layout that the readers test; the
// writer writes the newest. Older layouts are listed in label_file.h.

#include <cstdint>

// Elements gained padding and a border radius.
inline constexpr int32_t kPaddingFileVersion = 2300;
// The head gained the detail data set name.
inline constexpr int32_t kDetailFileVersion = 2700;
// The version this program writes.
inline constexpr int32_t kLabelFileVersion = kDetailFileVersion;

// Tagged settings appended after the elements, without a new version: a
// reader that stops after the elements opens the file as before. Each is an
// Int32 tag and its value; a reader stops at a tag it does not know.
// The print settings' quantity field, a wide string ("QTYF").
inline constexpr int32_t kQuantityFieldTag = 0x46595451;
