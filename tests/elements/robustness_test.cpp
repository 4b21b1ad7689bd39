#include <gtest/gtest.h>

#include <QImage>
#include <climits>

#include "elements/add_text.h"
#include "elements/ask_text.h"
#include "elements/element_kinds.h"
#include "elements/line.h"
#include "elements/paragraph.h"
#include "elements/rect.h"
#include "elements/text.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "surface/painter_surface.h"

// Lengths no label can hold come back clamped from a file, and every kind
// then draws at any angle without overflowing (the sanitizers watch).
TEST(ElementRobustness, ExtremeStoredValuesLoadClampedAndDraw) {
  RegisterElementKinds();
  TMVCustomLab source;
  for (const TMVEle kind :
       {TMVEle::deText, TMVEle::deAddText, TMVEle::deAskText, TMVEle::deParagraph, TMVEle::deLine, TMVEle::deRect})
    for (const int32_t extreme : {INT32_MAX, INT32_MIN}) {
      TMVElement* e = source.CreateElement(kind);
      e->SetP1Raw({extreme, -extreme / 2});
      e->SetP2Raw({-extreme / 2, extreme});
      e->SetPenWidthRaw(extreme);
      e->SetTextD(extreme);
      SetPropValue(*e, QStringLiteral("ShowBorder"), true);
      SetPropValue(*e, QStringLiteral("Shadow"), true);
      SetPropValue(*e, QStringLiteral("Transparent"), false);
      if (auto* data = dynamic_cast<TMVData*>(e)) data->SetFontHeightRaw(extreme / 4096);
    }
  TMVCustomLab lab;
  lab.LoadLabStream(source.SaveToStream(), false);
  ASSERT_EQ(lab.ElementCount(), 12);
  for (int i = 0; i < lab.ElementCount(); ++i) {
    const TMVElement* e = lab.ElementAt(i);
    EXPECT_LE(std::abs(e->P1().x), kMaxLength);
    EXPECT_LE(std::abs(e->PenWidthRaw()), kMaxLength);
  }
  QImage image(64, 64, QImage::Format_ARGB32);
  for (const int32_t angle : {0, 90, 180, 270, 30, 45, 120, -90, 1000, INT32_MIN, INT32_MAX}) {
    image.fill(Qt::white);
    TMVPainterSurface surface(&image);
    surface.SetMapping({0, 0}, {6000, 6000}, {0, 0}, {64, 64});
    for (int i = 0; i < lab.ElementCount(); ++i) lab.ElementAt(i)->SetAngleRaw(angle);
    for (const TMVDrawType type : {TMVDrawType::tdLab, TMVDrawType::tdPrint})
      lab.DrawLabel(surface, {kMaxLength, -kMaxLength}, type, TMVFillType::ftFieldCounter);
  }
}

// Gradients draw one band per device pixel at most: on a 100 m label they
// finish, and at 600 dpi the bands still leave no gap between them.
TEST(ElementRobustness, GradientBandsFollowTheDevicePixels) {
  for (const int32_t height : {3500, kMaxLength}) {
    TMVCustomLab lab;
    lab.Measure().SetRaw(6000, height);
    lab.BackSurf().SetColorsRaw(0x0000FF, 0xFF0000, 0);
    lab.BackSurf().SetStyleRaw(TMVBackStyle::biGradHor);
    QImage image(20, 827, QImage::Format_ARGB32);  // 600 dpi over 35 mm
    image.fill(Qt::white);
    {
      TMVPainterSurface surface(&image);
      surface.SetMapping({0, 0}, {6000, height}, {0, 0}, {20, 827});
      lab.DrawBackground(surface, {0, 0, 6000, height}, TMVDrawType::tdLab);
    }
    for (int y = 0; y < image.height(); ++y) ASSERT_NE(image.pixel(10, y) & 0xFFFFFF, 0xFFFFFFu) << y;
    EXPECT_GT(qRed(image.pixel(10, 0)), 250);
    EXPECT_GT(qBlue(image.pixel(10, image.height() - 1)), 245);
  }
}
