#include "barcodes/encoders/common/reed_solomon.h"

#include <gtest/gtest.h>

TEST(ReedSolomon, PublishedExamples) {
  // QR Code 1-M "HELLO WORLD": 16 data codewords, 10 check codewords.
  const std::vector<uint8_t> qrData = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  EXPECT_EQ(TReedSolomon256(kQrCodeField, 10, 0).Encode(qrData),
            (std::vector<uint8_t>{196, 35, 39, 119, 235, 215, 231, 226, 93, 23}));
  // Data Matrix 10x10 "123456": digit pairs 12 34 56 and 5 check codewords.
  const std::vector<uint8_t> dmData = {142, 164, 186};
  EXPECT_EQ(TReedSolomon256(kDataMatrixField, 5, 1).Encode(dmData), (std::vector<uint8_t>{114, 25, 5, 88, 102}));
}
