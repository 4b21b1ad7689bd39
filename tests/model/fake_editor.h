/*
 * Answers every TMVEditorLink call with a fixed value or a public field. Repaint requests are
 * appended to Repaints. Selection calls keep the Selection set and each element's selected flag in
 * step. Coordinates convert at 100 label units per pixel, and grid snapping follows Snap and Step,
 * which tests change between calls to steer the document.
 */
#pragma once

// An editor link that records what the document asks of it, with a canvas
// of one pixel per millimetre.

#include <set>
#include <vector>

#include "model/editor_link.h"
#include "model/element.h"

class TFakeEditor : public TMVEditorLink {
 public:
  // Kinds in call order, stored as int so tests compare plain lists.
  std::vector<int> Repaints;
  std::set<TMVElement*> Selection;
  bool Snap = false;
  int32_t Step = 500;
  // 60 x 35 pixels, that is 6000 x 3500 label units at this scale.
  TSize Canvas{60, 35};
  TMVEditorFileSettings Settings;

  void RequestRepaint(TMVRepaintKind kind, bool, const QString&) override {
    Repaints.push_back(static_cast<int>(kind));
  }
  void LabelSizeChanged() override {}
  void UpdateEditor(bool) override {}
  bool IsDrawing() const override { return true; }
  // Integer division truncates toward zero, so 1999 maps to pixel 19.
  int32_t LabelToPixelX(int32_t x) const override { return x / 100; }
  int32_t LabelToPixelY(int32_t y) const override { return y / 100; }
  int32_t PixelToLabelX(int32_t px) const override { return px * 100; }
  int32_t PixelToLabelY(int32_t py) const override { return py * 100; }
  TSize CanvasSize() const override { return Canvas; }
  bool SnapsToGrid() const override { return Snap; }
  int32_t GridStepX() const override { return Step; }
  int32_t GridStepY() const override { return Step; }
  // Select and Unselect update the set and the element's flag together; ClearSelection resets
  // every flag before emptying the set.
  void Select(TMVElement* e) override {
    Selection.insert(e);
    e->SetIsSelected(true);
  }
  void Unselect(TMVElement* e) override {
    Selection.erase(e);
    e->SetIsSelected(false);
  }
  void ClearSelection() override {
    for (TMVElement* e : Selection) e->SetIsSelected(false);
    Selection.clear();
  }
  int SelectedCount() const override { return static_cast<int>(Selection.size()); }
  void DrawSelectionMarks(TMVElement&, TMVSurface&, const TMVSelectionMarks&) override {}
  bool ShowMarks() const override { return false; }
  TColor MarkColor() const override { return clBlack; }
  bool GuideDragging() const override { return false; }
  void ShowGuideMarkers(bool) override {}
  void MoveGuideMarkers(int32_t, int32_t) override {}
  void ClearRulerSelection() override {}
  // Returns whatever ApplyFileSettings last stored, unchanged.
  TMVEditorFileSettings FileSettings() const override { return Settings; }
  void ApplyFileSettings(const TMVEditorFileSettings& s) override { Settings = s; }
  TColor BackgroundColor() const override { return clSilver; }
};
