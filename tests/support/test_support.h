#pragma once

// Helpers shared by the test programs.

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Whole-file helpers for fixtures.
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// A PDF's bytes without its creation date, the one part that changes from
// run to run.
QByteArray WithoutDates(QByteArray pdf);

// Folder for pictures the tests write so a person can look at them.
QString TestOutputDir();
// Saves image as <TestOutputDir>/<name>.png and returns the path.
QString SaveTestImage(const QImage& image, const QString& name);
// A white ARGB image of the given size in pixels at dpi.
QImage BlankImage(int width, int height, int dpi);
// Whether the pixel is (nearly) the colour given as 0xRRGGBB.
bool PixelIs(const QImage& image, int x, int y, QRgb rgb, int tolerance = 8);
// Counts the pixels of rect that differ from white.
int InkIn(const QImage& image, const QRect& rect);
