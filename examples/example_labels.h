#pragma once

// The example labels the README's tour prints, and the label the print
// benchmark walks. The data-bound ones expect a document bound to the
// sample products (TExampleData::Bind) before they are built.

class TMVCustomLab;

// Address-label sheet (3 x 7 on A4): name, code, price and packing date of
// each product.
void MakeAddressLabels(TMVCustomLab& lab);
// Product label (2 x 4 on A4): name, price, EAN-13 of the code, QR Code of
// the name and Data Matrix of the code.
void MakeProductLabel(TMVCustomLab& lab);
// Round disc label with a hole (2 on A4), a radial background and a frame.
void MakeDiscLabel(TMVCustomLab& lab);
// Ticket sheet (2 x 5 on A4) numbered 0001 to 0100 by a counter, with a
// Code 128 of the number.
void MakeTicketSheet(TMVCustomLab& lab);
// The benchmark label (3 x 8 on A4): two texts, a Code 128 and a QR Code,
// all bound to product fields.
void MakeBenchLabel(TMVCustomLab& lab);
