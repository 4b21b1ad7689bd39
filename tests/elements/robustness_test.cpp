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
#include "support/test_support.h"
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
  struct Case {
    int line;
    TMVBackStyle style;
    TSize label;
  };
  const Case cases[] = {
      {__LINE__, TMVBackStyle::biGradHor, {6000, 3500}},
      {__LINE__, TMVBackStyle::biGradHor, {6000, kMaxLength}},
      {__LINE__, TMVBackStyle::biGradVer, {kMaxLength, 10}},  // long and thin: the steps differ by axis
  };
  for (const Case& c : cases) {
    const bool horizontal = c.style == TMVBackStyle::biGradHor;
    TMVCustomLab lab;
    lab.Measure().SetRaw(c.label.cx, c.label.cy);
    lab.BackSurf().SetColorsRaw(0x0000FF, 0xFF0000, 0);
    lab.BackSurf().SetStyleRaw(c.style);
    const int across = 827;  // 35 mm at 600 dpi
    QImage image(horizontal ? 20 : across, horizontal ? across : 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      TMVPainterSurface surface(&image);
      surface.SetMapping({0, 0}, c.label, {0, 0}, {image.width(), image.height()});
      lab.DrawBackground(surface, {0, 0, c.label.cx, c.label.cy}, TMVDrawType::tdLab);
    }
    auto at = [&](int i) { return horizontal ? image.pixel(10, i) : image.pixel(i, 10); };
    for (int i = 0; i < across; ++i) ASSERT_NE(at(i) & 0xFFFFFF, 0xFFFFFFu) << "line " << c.line << " at " << i;
    EXPECT_GT(qRed(at(0)), 250) << "line " << c.line;
    EXPECT_GT(qBlue(at(across - 1)), 245) << "line " << c.line;
  }
}

// Text under a mapping that stretches one axis far more than the other
// draws (as outlines) instead of failing in the glyph rasteriser.
TEST(ElementRobustness, TextUnderAStretchedMapping) {
  RegisterElementKinds();
  TMVCustomLab lab;
  auto* text = lab.Create<TMVText>();
  text->SetText(QStringLiteral("Stretched"));
  text->SetAngle(270);
  for (const TSize window : {TSize{19, 463752}, TSize{463752, 19}, TSize{6000, 3500}}) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      TMVPainterSurface surface(&image);
      surface.SetMapping({0, 0}, window, {0, 0}, {48, 48});
      text->SetP1Raw({window.cx / 2, window.cy / 2});
      text->Draw(surface, {0, 0}, TMVDrawType::tdPrint, TMVFillType::ftNone);
    }
    if (window.cx == 6000) {
      EXPECT_GT(InkIn(image, image.rect()), 0);
    }
  }
}
