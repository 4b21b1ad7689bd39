/*
 * Binds each of the four code element kind tags to MakeElementOf for its class, so the document's
 * kind factory can build these elements when a label names their kind.
 */
#include "barcodes/barcode_kinds.h"

#include "barcodes/barcode_element.h"
#include "barcodes/datamatrix_element.h"
#include "barcodes/pdf417_element.h"
#include "barcodes/qr_element.h"
#include "model/element_factory.h"

void RegisterBarcodeKinds() {
  RegisterElementKind(TMVEle::deBar, &MakeElementOf<TMVBarCode>);
  RegisterElementKind(TMVEle::dePdf417, &MakeElementOf<TMVPdf417>);
  RegisterElementKind(TMVEle::deDataMatrix, &MakeElementOf<TMVDataMatrix>);
  RegisterElementKind(TMVEle::deQRCode, &MakeElementOf<TMVQRCode>);
}
