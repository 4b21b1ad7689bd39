#pragma once

// Before printing (with the number of copies) and before previews (with 0),
// the current printer's driver settings are set to the label's paper: a
// user-defined size, the orientation and, when copies > 0, the copies.
// Raises EMvError "CANT INITIALIZE DEVMODE STRUCT" when the printer gives no
// settings record even after it was selected again.

class TMVCustomLab;
class TMVPrinter;

void AdjustDriver(const TMVCustomLab& lab, TMVPrinter& printer, int copies);
