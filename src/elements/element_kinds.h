#pragma once

// Registers every element kind a label may hold (the kinds of this library
// and the barcode kinds) with the document's kind factory; called once at
// start-up, before any label loads.
void RegisterElementKinds();
