#pragma once

// Pictures embedded in label records as device-independent bitmap files.

#include <QByteArray>

class TMVGraphic;
class TMVReader;
class TMVWriter;

// Writes the picture as a bitmap file; an empty picture as a bitmap of
// no pixels, so the record keeps its shape.
void WriteEmbeddedBitmap(TMVWriter& w, const TMVGraphic& graphic);
// Reads one bitmap file, whose length is in its own header, into graphic.
// Returns whether it could be decoded; a header that does not give a
// length inside the data fails the whole read.
bool ReadEmbeddedBitmap(TMVReader& r, TMVGraphic& graphic);
