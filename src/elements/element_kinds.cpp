/*
 * Maps each element-kind code to a factory function that makes an element of the matching class,
 * with the barcode kinds registered by their own function first.
 */
#include "elements/element_kinds.h"

#include "barcodes/barcode_kinds.h"
#include "elements/add_text.h"
#include "elements/ask_text.h"
#include "elements/image/image.h"
#include "elements/layout/layout.h"
#include "elements/line.h"
#include "elements/paragraph.h"
#include "elements/polytext/poly_text.h"
#include "elements/rect.h"
#include "elements/symbol/symbol.h"
#include "elements/table/table.h"
#include "elements/text.h"
#include "model/element_factory.h"

void RegisterElementKinds() {
  RegisterBarcodeKinds();
  // Each line pairs one code with the MakeElementOf instance for one class. The code and the class
  // must agree, since the factory makes whatever class is paired.
  RegisterElementKind(TMVEle::deLine, &MakeElementOf<TMVLine>);
  RegisterElementKind(TMVEle::deText, &MakeElementOf<TMVText>);
  RegisterElementKind(TMVEle::deRect, &MakeElementOf<TMVRect>);
  RegisterElementKind(TMVEle::deAddText, &MakeElementOf<TMVAddText>);
  RegisterElementKind(TMVEle::deParagraph, &MakeElementOf<TMVParagraph>);
  RegisterElementKind(TMVEle::deAskText, &MakeElementOf<TMVAskText>);
  RegisterElementKind(TMVEle::deSymbol, &MakeElementOf<TMVSymbol>);
  RegisterElementKind(TMVEle::deImage, &MakeElementOf<TMVImage>);
  RegisterElementKind(TMVEle::deTable, &MakeElementOf<TMVTable>);
  RegisterElementKind(TMVEle::dePolyText, &MakeElementOf<TMVPolyText>);
  RegisterElementKind(TMVEle::deLayout, &MakeElementOf<TMVLayout>);
}
