/*
 * Turns a label into the byte layout of the current file version. The layout starts with a version
 * number, then data-source strings, sheet geometry, title, background, editor grid settings, frame
 * and print settings. Counters and elements follow, each writing itself, and an optional tagged
 * quantity field comes last. Every value goes through one TMVWriter, so the order of calls here is
 * the file layout, and a reader must consume the fields in exactly this order.
 */
#include "model/custom_lab.h"
#include "model/editor_link.h"
#include "model/element.h"
#include "model/label_file.h"
#include "model/label_stream.h"

QByteArray TMVLabelFileWriter::Write(const TMVCustomLab& lab) {
  TMVWriter w;
  const TMVMeasure& m = lab.Measure();
  const TMVBackSurf& back = lab.BackSurf();
  const TMVTitle& title = lab.Title();
  const TMVFrame& frame = lab.Frame();
  const TMVPrintInfo& print = lab.PrintInfo();
  // Without an attached editor, default editor settings are written, so the snap, grid and
  // selection slots are always present.
  const TMVEditorFileSettings editor = lab.Editor() ? lab.Editor()->FileSettings() : TMVEditorFileSettings{};
  // The dataset name takes the table database's slot only when access is by dataset and the name
  // is set; otherwise the database is written there.
  const bool byDataSet = lab.DataAccessType == TMVDataAccessType::daDataSet && !lab.DatasetName.isEmpty();

  w.Int32(kLabelFileVersion);
  w.Wide(back.FileImage());
  w.Wide(byDataSet ? lab.DatasetName : lab.TableDatabase);
  w.Wide(lab.TableName);
  w.Wide(lab.TableFilter);
  w.Wide(lab.DetailName);
  w.Wide(m.LabelName());
  w.Wide(m.PaperName());
  w.Byte(0);  // no embedded picture
  w.Enum(editor.Snap);
  w.Enum(lab.Units());
  w.Enum(lab.DataAccessType);
  w.Int32(m.WidthRaw());
  w.Int32(m.HeightRaw());
  w.Int32(m.MarLeftRaw());
  w.Int32(m.MarTopRaw());
  w.Int32(m.DiHorRaw());
  w.Int32(m.DiVerRaw());
  w.Int32(m.NuHor());
  w.Int32(m.NuVer());
  w.Int32(m.PaperWidthRaw());
  w.Int32(m.PaperHeightRaw());
  w.Int32(m.InnerCircleRaw());
  w.Enum(m.LabelType());
  w.Int32(title.FontHeightRaw());
  w.Color(title.FontColor());
  w.Point(title.PositionRaw());
  w.Bool(title.Print());
  w.Narrow(title.FontName());
  w.Wide(title.Text());
  w.Color(back.Color());
  w.Color(back.ToColor());
  w.Color(back.AlignColor());
  w.Enum(back.Style());
  w.Int32(back.AlignLeftRaw());
  w.Int32(back.AlignTopRaw());
  w.Bool(back.ShowAlign());
  w.Bool(back.Print());
  w.Color(editor.GridColor);
  w.Int32(editor.GridStepX);
  w.Int32(editor.GridStepY);
  w.Bool(editor.GridShown);
  w.Bool(lab.ShowMargins);
  w.Color(editor.SelColor);
  w.Color(frame.Color());
  w.Int32(frame.Dist1Raw());
  w.Int32(frame.Dist2Raw());
  w.Int32(frame.RadioRaw());
  w.Enum(frame.Style());
  w.Int32(frame.PenWidthRaw());
  w.Bool(lab.ExtractData);
  w.Int32(print.NumLabs());
  w.Color(print.MarginColor());
  w.Int32(print.FirstRow());
  w.Int32(print.FirstCol());
  w.Int32(print.FirstLab());
  w.Int32(print.LastLab());
  w.Int16(print.PaperSize());
  w.Byte(print.Orientation());
  // Each count comes before its records so that a reader knows how many follow.
  w.Int32(lab.CounterCount());
  // Counters are indexed from 1 to CounterCount inclusive, while elements run from 0.
  for (int i = 1; i <= lab.CounterCount(); ++i) lab.GetCounter(i)->SaveToStream(w);
  w.Int32(lab.ElementCount());
  for (int i = 0; i < lab.ElementCount(); ++i) lab.ElementAt(i)->SaveToStream(w);
  // Only when set, so a label without one keeps its bytes.
  if (!print.QuantityField().isEmpty()) {
    w.Int32(kQuantityFieldTag);
    w.Wide(print.QuantityField());
  }
  return w.Take();
}
