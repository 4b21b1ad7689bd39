#include <gtest/gtest.h>

#include "barcodes/pdf417/pdf417_test_support.h"

TEST(Pdf417Decode, Scratch) {
  struct C {
    const char* text;
    TPdf417Options o;
  };
  for (const C& c : std::initializer_list<C>{
           {"ABC\\G000003xyz", {}},
           {"Abc!\\G000003xyz", {}},
           {"abc1\\G000003xyz", {}},
           {"ABC\\G000003", {}},
           {"\xe9\xe8\xe7\xe6\xe5", {TMVPdf417CorrectionLevel::Level0, 3, 3, false}},
           {"\xe9\xe8\xe7\xe6\xe5\xe4\xe3\xe2\xe1\xe0\xdf", {TMVPdf417CorrectionLevel::Level0, 4, 4, false}},
           {"PdfCode", {TMVPdf417CorrectionLevel::Auto, 0, 0, true}},
           {"Abc\\G001234xyz", {}},
           {"Abc\\G811000xyz", {}},
           {"123456789012345678901234567890", {TMVPdf417CorrectionLevel::Level0, 3, 4, false}},
           {"PdfCode", {TMVPdf417CorrectionLevel::Level8, 0, 0, false}},
       }) {
    const TPdf417Symbol symbol = EncodePdf417(c.text, c.o);
    ASSERT_TRUE(symbol.Valid());
    const TDecoded d = DecodePdf417(symbol);
    std::cout << c.text << " -> ok=" << d.Ok << " bytes=" << std::string(d.Bytes.begin(), d.Bytes.end())
              << " text=" << d.Text << " | " << Describe(symbol) << "\n";
  }
}
