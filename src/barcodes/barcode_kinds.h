#pragma once

// Registers the barcode, PDF417, Data Matrix and QR Code element kinds with
// the document's kind factory; called once at start-up, before any label loads.
void RegisterBarcodeKinds();
