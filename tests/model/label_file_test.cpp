/*
 * Checks reading and writing of label files. A save-load-save cycle must repeat every byte and
 * field, and print start positions reset on load. A tagged quantity field may follow the elements,
 * and saving replaces the file only when complete. Only regular files of bounded size are read,
 * and wide strings carry a base-128 byte count. Layouts of versions 17 to 19 are built byte by
 * byte with TFixture to show which of their tenths of a millimetre are scaled by ten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixture_bytes.h"
#include "model/custom_lab.h"
#include "model/label_stream.h"
#include "model/mv_error.h"
#include "model/test_elements.h"
#include "support/failing_writes.h"
#include "support/test_support.h"

namespace {
class LabelFileTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestKinds(); }
  TMVCustomLab lab;
};

// Fields 9 to 59 of a file older than version 20 (lengths in 1/10 mm).
void SheetBeforeV20(TFixture& f, int32_t version, bool oldestLayout = false) {
  if (version >= 18) f.U8(0);  // no embedded picture
  f.U8(2).U8(0).U8(1);         // snap none, millimetres, access type 1 (read as 2)
  // Tenths of a millimetre: 600 x 350 loads as 6000 x 3500.
  f.I32(600).I32(350);         // label 60 x 35 mm
  // The second of these, 100, loads as the top margin 1000.
  f.I32(50).I32(100).I32(40).I32(40);
  f.I32(7).I32(3);  // counts are never scaled
  f.I32(2100).I32(2970).I32(0).U8(0);
  // Loads as 500.
  f.I32(50);  // title font height
  // Only version 19 writes a title colour; an older file loads the title in black.
  if (version >= 19) f.I32(0x00FF00);
  f.Point(100, 200);  // title position, never scaled
  f.Bool(false).Narrow(QStringLiteral("Arial"));
  // The title is wide whatever the version; only the oldest layout has it narrow.
  if (oldestLayout)
    f.Narrow(QStringLiteral("Title"));
  else
    f.OldWide(QStringLiteral("T\u00EDtulo"));
  f.I32(0xFFFFFF).I32(0xFFFFFF).I32(0xFF).U8(0).I32(10).I32(20).Bool(false).Bool(false);
  f.I32(0xFF).I32(100).I32(100).Bool(false).Bool(false).I32(0xFF);  // editor settings
  f.I32(0).I32(0).I32(10).I32(0).U8(1).I32(1);                      // frame
  f.Bool(false).I32(5).I32(0xFF).I32(2).I32(3).I32(4).I32(9).I16(9).U8(0);
}

// A base record of a file older than version 20.
void BaseBeforeV20(TFixture& f, const QString& id, int32_t x, int32_t y) {
  f.I32(0).I32(0xFFFFFF).I32(0xFF).U8(0).Bool(false).Bool(true).Bool(true).I32(1);
  // Corners (x, y) and 100 by 50 tenths beyond, loaded ten times larger: (10, 20) becomes (100,
  // 200).
  f.Point(x, y).Point(x + 100, y + 50).I32(0).I32(0).Narrow(id);
}
}  // namespace

// Every block of the label gets a non-default value, so a field that the writer or the reader
// drops shows up as a byte difference or a failed check below.
TEST_F(LabelFileTest, SaveLoadSaveGivesIdenticalBytesAndEveryField) {
  lab.SetUnits(TMVUnits::unINCH);
  lab.Measure().SetRaw(7000, 4230);
  lab.Measure().SetNamesRaw(QStringLiteral("Étiquette"), QStringLiteral("Letter"));
  lab.Measure().SetLabelTypeRaw(TMVLabelType::ltCircle);
  lab.Measure().SetInnerCircleRaw(750);
  lab.Title().SetText(QStringLiteral("Página %d"));
  lab.Title().SetPositionRaw({123, 456});
  lab.BackSurf().SetColorsRaw(0x112233, 0x445566, 0x778899);
  lab.BackSurf().SetStyleRaw(TMVBackStyle::biHalf2);
  lab.Frame().SetRaw(TMVFrameStyle::fsTwoLine, 10, 20, 30, 40, 0x0A0B0C);
  lab.PrintInfo().SetNumLabs(44);
  lab.PrintInfo().SetOrientation(1);
  lab.DataAccessType = TMVDataAccessType::daDataSet;
  lab.DatasetName = QStringLiteral("PRODUCTS");
  lab.DetailName = QStringLiteral("LOTS");
  lab.ExtractData = true;
  TMVCounter* counter = lab.AddCounter();
  counter->SetName(QStringLiteral("N"));
  // Beyond the int32 range, so the counter start must survive as 64 bits.
  counter->SetNumFrom(5000000000LL);
  counter->SetFormat(QStringLiteral("000"));
  auto* box = lab.Create<TTestBox>();
  box->SetP1Raw({10, 20});
  box->SetP2Raw({3000, 2000});
  box->SetBackColor(0x123456);
  // Half an inch in the inch units set above: 0.5 x 2540 = 1270.
  box->SetPaddingX(0.5);
  auto* ask = lab.Create<TTestAsk>();
  ask->Question = QStringLiteral("¿Cuántos?");
  ask->SetFontHeightRaw(321);

  // Saving clears the modified flag.
  const QByteArray first = lab.SaveToStream();
  EXPECT_FALSE(lab.Modified());
  TMVCustomLab copy;
  copy.LoadLabStream(first, false);
  const QByteArray second = copy.SaveToStream();
  // Reports only the first differing offset; the size check below catches a copy that is shorter
  // or longer.
  for (qsizetype i = 0; i < std::min(first.size(), second.size()); ++i)
    if (first[i] != second[i]) {
      ADD_FAILURE() << "first difference at byte " << i;
      break;
    }
  EXPECT_EQ(second.size(), first.size());
  EXPECT_FALSE(copy.Modified());
  EXPECT_EQ(copy.FileVersion(), 2700);
  EXPECT_EQ(copy.Units(), TMVUnits::unINCH);
  EXPECT_EQ(copy.Measure().LabelName(), QStringLiteral("Étiquette"));
  EXPECT_EQ(copy.Measure().InnerCircleRaw(), 750);
  EXPECT_EQ(copy.Title().PositionRaw(), (TPoint{123, 456}));
  EXPECT_EQ(copy.BackSurf().Style(), TMVBackStyle::biHalf2);
  EXPECT_EQ(copy.Frame().RadioRaw(), 30);
  EXPECT_EQ(copy.PrintInfo().NumLabs(), 44);
  EXPECT_EQ(copy.DetailName, QStringLiteral("LOTS"));
  ASSERT_EQ(copy.CounterCount(), 1);
  EXPECT_EQ(copy.GetCounter(1)->NumFrom(), 5000000000LL);
  ASSERT_EQ(copy.ElementCount(), 2);
  EXPECT_EQ(copy.ElementAt(0)->P2(), (TPoint{3000, 2000}));
  EXPECT_EQ(copy.ElementAt(0)->PaddingRaw().x, 1270);
  EXPECT_EQ(static_cast<TTestAsk*>(copy.ElementAt(1))->Question, QStringLiteral("¿Cuántos?"));
}

// Loading resets the first label to 1, the last label to 0 and the first row to 1, whatever was
// saved.
TEST_F(LabelFileTest, FirstAndLastLabelStartAfreshOnLoad) {
  lab.PrintInfo().SetFirstLab(3);
  lab.PrintInfo().SetLastLab(9);
  lab.PrintInfo().SetFirstRow(4);
  TMVCustomLab copy;
  copy.LoadLabStream(lab.SaveToStream(), false);
  EXPECT_EQ(copy.PrintInfo().FirstLab(), 1);
  EXPECT_EQ(copy.PrintInfo().LastLab(), 0);
  EXPECT_EQ(copy.PrintInfo().FirstRow(), 1);
}

TEST_F(LabelFileTest, TheQuantityFieldIsAppendedAfterTheElementsOnlyWhenSet) {
  lab.CreateElement(TMVEle::deText);
  const QByteArray without = lab.SaveToStream();
  lab.PrintInfo().SetQuantityField(QStringLiteral("QTY"));
  const QByteArray with = lab.SaveToStream();
  // A reader that stops after the elements sees the same label.
  ASSERT_TRUE(with.startsWith(without));
  const QByteArray tail = with.mid(without.size());
  EXPECT_EQ(tail.left(4), QByteArray("QTYF"));

  struct TCase {
    int Line;
    QByteArray Data;
    QString Field;
  };
  const TCase cases[] = {
      {__LINE__, with, QStringLiteral("QTY")},
      {__LINE__, without, QString()},                              // written before quantities existed
      {__LINE__, with.left(with.size() - 2), QString()},           // a damaged tail costs only the field
      {__LINE__, without + QByteArray("ZZZZ") + tail, QString()},  // an unknown tag ends the tail
  };
  // Each load starts from a lab holding "STALE", so a file without the field must clear it. No
  // case may lose the element or mark the lab modified.
  for (const TCase& c : cases) {
    TMVCustomLab copy;
    copy.PrintInfo().SetQuantityField(QStringLiteral("STALE"));
    copy.LoadLabStream(c.Data, false);
    EXPECT_EQ(copy.PrintInfo().QuantityField(), c.Field) << "line " << c.Line;
    EXPECT_EQ(copy.ElementCount(), 1) << "line " << c.Line;
    EXPECT_FALSE(copy.Modified()) << "line " << c.Line;
  }
  // A loaded tail is written back byte for byte.
  TMVCustomLab copy;
  copy.LoadLabStream(with, false);
  EXPECT_EQ(copy.SaveToStream(), with);
}

// A failed save throws EMvError and leaves the label marked modified.
TEST_F(LabelFileTest, SavingReplacesTheFileOnlyWhenComplete) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.eti"));
  lab.Create<TTestBox>();
  lab.SaveLabel(path);
  TMVCustomLab loaded;
  loaded.LoadLabel(path, false);
  EXPECT_EQ(loaded.ElementCount(), 1);
  lab.SetModified(true);
  EXPECT_THROW(lab.SaveLabel(dir.filePath(QStringLiteral("no/such/folder/b.eti"))), EMvError);
  EXPECT_TRUE(lab.Modified());

  // A disk that fills up halfway keeps the saved label and the edits unsaved.
  const QByteArray saved = ReadFileBytes(path);
  // A second box makes the next save differ. TFailingWrites is set up with half the saved size and
  // is in force only inside the try block; the expected error carries the system's disk-full text.
  lab.Create<TTestBox>();
  try {
    const TFailingWrites full(saved.size() / 2);
    lab.SaveLabel(path);
    ADD_FAILURE() << "the save reported success";
  } catch (const EMvError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("No space left on device"))) << e.Message().toStdString();
  }
  // After the failure the old bytes are intact and nothing but a.eti is left in the folder.
  EXPECT_TRUE(lab.Modified());
  EXPECT_EQ(ReadFileBytes(path), saved);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("a.eti")});
}

// A POSIX FIFO, a sparse file one byte over 256 MiB, a directory and /dev/zero must each be
// refused with the same message without blocking. The label with its one box is kept.
TEST_F(LabelFileTest, OnlyARegularFileOfSaneSizeIsReadAsALabel) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("fifo.eti"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.filePath(QStringLiteral("huge.eti"));
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(256LL * 1024 * 1024 + 1));  // sparse: no disk taken
  }
  lab.Create<TTestBox>();
  for (const QString& path : {fifo, huge, dir.path(), QStringLiteral("/dev/zero")}) {
    // Nothing waits on the FIFO or reads the huge file; the label is kept.
    try {
      lab.LoadLabel(path, false);
      ADD_FAILURE() << path.toStdString() << " was read";
    } catch (const EMvError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("ERROR READING FILE")) << path.toStdString();
    }
    EXPECT_EQ(lab.ElementCount(), 1) << path.toStdString();
  }
}

TEST(WideStrings, ByteCountIsBase128) {
  struct Case {
    int line;
    int length;
    QByteArray prefix;
  };
  // For n characters the prefix is the int32 count, then the byte count 2n in base 128. 60 gives
  // 120 = 0x78, a single byte. 100 gives 200, written as 0xC8 (the low seven bits with the high
  // bit set) and then 0x01. An empty string has no byte count. Reading back must give n
  // characters.
  const Case cases[] = {
      {__LINE__, 0, QByteArray("\x00\x00\x00\x00", 4)},
      {__LINE__, 60, QByteArray("\x3C\x00\x00\x00\x78", 5)},
      {__LINE__, 100, QByteArray("\x64\x00\x00\x00\xC8\x01", 6)},
  };
  for (const Case& c : cases) {
    TMVWriter w;
    w.Wide(QString(c.length, QLatin1Char('x')));
    EXPECT_EQ(w.Data().left(c.prefix.size()), c.prefix) << "line " << c.line;
    EXPECT_EQ(w.Data().size(), c.prefix.size() + 2 * c.length) << "line " << c.line;
    TMVReader r(w.Data());
    EXPECT_EQ(r.Wide().size(), c.length) << "line " << c.line;
  }
  TMVWriter a4;
  a4.Wide(QStringLiteral("A4"));
  // "A4": count 2, byte count 4, then each character as two little-endian bytes.
  EXPECT_EQ(a4.Data(), QByteArray("\x02\x00\x00\x00\x04\x41\x00\x34\x00", 9));
}

// Names come first as wide strings, then the version. Lengths are multiplied by ten: the width 600
// gives 6000, the element corner (10, 20) gives (100, 200) and the title font height 50 gives 500.
// The title position (100, 200) is kept as written, and access type 1 loads as daDataSet.
TEST_F(LabelFileTest, Version19LengthsAreTenthsButTheTitlePositionIsNot) {
  TFixture f;
  for (int i = 0; i < 4; ++i) f.OldWide(QString());
  f.OldWide(QStringLiteral("L19")).OldWide(QStringLiteral("A4"));
  f.I32(19);
  SheetBeforeV20(f, 19);
  f.I32(1).U8(4);  // one rectangle
  BaseBeforeV20(f, QStringLiteral("Rectangle1"), 10, 20);
  f.I32(5).Bool(false);  // corner radius, not an ellipse
  lab.LoadLabStream(f.Data(), false);
  EXPECT_EQ(lab.FileVersion(), 19);
  EXPECT_EQ(lab.Measure().WidthRaw(), 6000);
  EXPECT_EQ(lab.Measure().MarTopRaw(), 1000);
  EXPECT_EQ(lab.Measure().NuVer(), 3);
  EXPECT_EQ(lab.Measure().LabelName(), QStringLiteral("L19"));
  EXPECT_EQ(lab.Title().PositionRaw(), (TPoint{100, 200}));
  EXPECT_EQ(lab.Title().FontHeightRaw(), 500);
  EXPECT_EQ(lab.Title().FontColor(), 0x00FF00u);
  EXPECT_EQ(lab.DataAccessType, TMVDataAccessType::daDataSet);
  EXPECT_EQ(lab.BackSurf().AlignTopRaw(), 200);
  ASSERT_EQ(lab.ElementCount(), 1);
  EXPECT_EQ(lab.ElementAt(0)->P1(), (TPoint{100, 200}));
  EXPECT_EQ(lab.ElementAt(0)->PenWidthRaw(), 10);
  EXPECT_EQ(lab.ElementAt(0)->EleAlign(), TMVEleAlign::eaNone);

  // A change made after loading an old file is undone exactly.
  lab.ElementAt(0)->SetX1(25);
  EXPECT_EQ(lab.ElementAt(0)->P1().x, 2500);
  lab.Undo();
  EXPECT_EQ(lab.ElementAt(0)->P1(), (TPoint{100, 200}));
  EXPECT_EQ(lab.ElementAt(0)->PenWidthRaw(), 10);
}

TEST_F(LabelFileTest, Version18MapsKind12ToQuestionTextAndReadsNarrowTexts) {
  TFixture f;
  for (int i = 0; i < 4; ++i) f.OldWide(QString());
  f.OldWide(QStringLiteral("L18")).OldWide(QStringLiteral("A4"));
  f.I32(18);
  SheetBeforeV20(f, 18);
  // The kind byte follows the four-byte element count, so it lies four bytes past the current end.
  const qsizetype kindAt = f.Data().size() + 4;
  f.I32(1).U8(12);
  BaseBeforeV20(f, QStringLiteral("AskText1"), 10, 20);
  f.Narrow(QStringLiteral("Arial")).Narrow(QString()).I32(50).Bool(false);  // data record, no character set
  // Question and answer are narrow strings in this version.
  f.Narrow(QStringLiteral("Qui\u00E9n?")).Narrow(QStringLiteral("yo"));
  lab.LoadLabStream(f.Data(), false);
  ASSERT_EQ(lab.ElementCount(), 1);
  ASSERT_EQ(lab.ElementAt(0)->ElementType(), TMVEle::deAskText);
  auto* ask = static_cast<TTestAsk*>(lab.ElementAt(0));
  EXPECT_EQ(ask->Question, QStringLiteral("Qui\u00E9n?"));
  EXPECT_EQ(ask->FontHeightRaw(), 500);
  EXPECT_EQ(lab.Title().FontColor(), clBlack);  // no title colour before 19
  EXPECT_EQ(lab.Title().Text(), QStringLiteral("T\u00EDtulo"));

  // Code 10 names a kind of version 18 that no longer exists.
  QByteArray gone = f.Data();
  // Patching the kind byte to 10 makes the load throw EMvError.
  gone[kindAt] = 10;
  EXPECT_THROW(lab.LoadLabStream(gone, false), EMvError);
}

// The file opens with a narrow picture name, so its first int32 is that name's length. Its label
// names are narrow too, and a picture block follows the version.
TEST_F(LabelFileTest, OldestLayoutWithNarrowNamesAndAPictureThatAlwaysFollows) {
  TFixture f;
  f.Narrow(QStringLiteral("bg.bmp"));  // first int32 6: not a current file
  f.OldWide(QString()).OldWide(QString()).OldWide(QString());
  f.Narrow(QStringLiteral("Oldest label with a long name")).Narrow(QStringLiteral("A4"));
  f.I32(17);
  // The block is "BM" and a 32-bit size of 20 that counts these six bytes, so 20 - 2 - 4 = 14 more
  // bytes are skipped.
  f.Raw(QByteArray("BM", 2)).I32(20).Raw(QByteArray(14, '\x7F'));  // a 20-byte bitmap, skipped
  SheetBeforeV20(f, 17, true);
  f.I32(0);
  lab.LoadLabStream(f.Data(), false);
  EXPECT_EQ(lab.FileVersion(), 17);
  EXPECT_EQ(lab.Measure().LabelName(), QStringLiteral("Oldest label with a long name"));
  EXPECT_EQ(lab.Measure().HeightRaw(), 3500);
  EXPECT_EQ(lab.Title().Text(), QStringLiteral("Title"));
  EXPECT_TRUE(lab.BackSurf().FileImage().isEmpty());  // the picture file does not exist
}

// A preview load clears the data element's Data flag and sets the draw type to tdOpenDialog; a
// normal load of the same bytes keeps the flag.
TEST_F(LabelFileTest, PreviewLoadsDropTheDataFlag) {
  auto* ask = lab.Create<TTestAsk>();
  ask->SetDataRaw(true);
  const QByteArray data = lab.SaveToStream();
  TMVCustomLab preview;
  preview.LoadLabStream(data, true);
  EXPECT_FALSE(static_cast<TMVData*>(preview.ElementAt(0))->Data());
  EXPECT_EQ(preview.CurDrawType(), TMVDrawType::tdOpenDialog);
  preview.LoadLabStream(data, false);
  EXPECT_TRUE(static_cast<TMVData*>(preview.ElementAt(0))->Data());
}
