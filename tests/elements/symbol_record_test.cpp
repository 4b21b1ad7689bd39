// Symbol records in label files and undo steps.

#include <gtest/gtest.h>

#include "elements/symbol/symbol.h"
#include "image_symbol_support.h"
#include "model/label_stream.h"

namespace {
// Builds one symbol of each mode, saves the lab, loads the bytes into a second lab and saves
// again; the two byte arrays must match, and each loaded symbol must keep its mode-specific
// fields.
TEST(SymbolRecord, SaveLoadSaveGivesIdenticalBytes) {
  TRecordLab lab;
  TMVSymbol* predefined = lab.Create<TMVSymbol>();
  predefined->SetNumber(18);
  predefined->SetAngle(270);
  predefined->SetShowBorder(true);
  predefined->SetData(true);
  predefined->SetFieldName(QStringLiteral("FRAGILE"));
  TMVSymbol* character = lab.Create<TMVSymbol>();
  character->SetCharacter(QChar(0x2744));
  character->SetBold(true);
  character->SetFontName(QStringLiteral("DejaVu Sans"));
  const QByteArray first = lab.SaveToStream();

  TRecordLab loaded;
  loaded.LoadLabStream(first, false);
  EXPECT_EQ(loaded.SaveToStream(), first);
  auto* a = dynamic_cast<TMVSymbol*>(loaded.ElementAt(0));
  auto* b = dynamic_cast<TMVSymbol*>(loaded.ElementAt(1));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Number(), 18);
  EXPECT_EQ(a->Angle(), 270);
  EXPECT_EQ(a->FieldNameRaw(), QStringLiteral("FRAGILE"));
  // Setting a character switches the symbol to character mode, which reads back as number 0.
  EXPECT_EQ(b->Number(), 0);
  EXPECT_EQ(b->Character(), QChar(0x2744));
  EXPECT_TRUE(b->Bold());
  // StartChar is the code point divided by 240: 0x2744 is 10052, and 10052 / 240 gives 41.
  EXPECT_EQ(b->StartChar(), 0x2744 / 240);
}

// Each row writes the fields its version has, in stream order. Version 18 has only the byte.
// Version 20 has both the byte and the 16-bit character, and the byte wins. Version 2700 has no
// byte, so the 16-bit character is used.
TEST(SymbolRecord, Version20KeepsTheOneByteCharacterInFront) {
  struct Row {
    int line;
    int32_t version;
    QChar character;
    int32_t number;
  };
  // Up to version 20 the character comes from the single byte (Windows-1252).
  const Row rows[] = {
      {__LINE__, 18, QChar(0x20AC), 0}, {__LINE__, 20, QChar(0x20AC), 7}, {__LINE__, 2700, QChar(0x263A), 7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TMVWriter w;
    WriteBaseAndData(w, row.version);
    // The byte 0x80 is expected to read back as U+20AC in the rows up to version 20.
    if (row.version <= 20) w.Byte(0x80);
    if (row.version >= 19) w.UInt16(0x263A);
    w.Bool(true);
    if (row.version >= 19) {
      w.UInt32(3);
      w.UInt32(4);
    }
    if (row.version >= 20) w.Int32(7);
    const QByteArray bytes = w.Take();
    TRecordLab source;
    TMVSymbol* read = source.Create<TMVSymbol>();
    TMVReader r(bytes, row.version);
    read->LoadFromStream(r);
    // AtEnd proves LoadFromStream consumed exactly the fields written for that version, no more
    // and no fewer.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(read->Character(), row.character);
    EXPECT_EQ(read->Number(), row.number);
    EXPECT_TRUE(read->Bold());
  }
}

// Character, number and bold are each set separately, so each is expected to be its own undo step:
// undoing bold first, then undoing the number restores character mode.
TEST(SymbolRecord, UndoBringsBackTheModeAndTheCharacter) {
  TRecordLab lab;
  TMVSymbol* symbol = lab.Create<TMVSymbol>();
  symbol->SetCharacter(QLatin1Char('A'));
  symbol->SetNumber(12);
  symbol->SetBold(true);
  lab.Undo();
  EXPECT_FALSE(symbol->Bold());
  lab.Undo();
  EXPECT_EQ(symbol->Number(), 0);
  EXPECT_EQ(symbol->Character(), QLatin1Char('A'));
  lab.Redo();
  EXPECT_EQ(symbol->Number(), 12);
}
}  // namespace
