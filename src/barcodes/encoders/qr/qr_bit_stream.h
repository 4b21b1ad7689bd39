#pragma once

// The payload as a bit stream: version choice, mode header, character
// count, the data, terminator and pad codewords.

#include "barcodes/encoders/qr/bit_array.h"
#include "barcodes/encoders/qr/qr_payload.h"
#include "barcodes/encoders/qr/qr_version.h"

namespace qr {

// The smallest version whose level-L data capacity holds payload, or 0 when
// not even version 40 does.
int ChooseVersion(const TQRPayload& payload);
// Fills bits (empty on entry) with the data codewords of payload in a symbol
// of version, which ChooseVersion accepted.
void BuildDataCodewords(const TQRPayload& payload, const TVersion& version, TBitArray& bits);

}  // namespace qr
