#pragma once

// The drawings of the predefined symbols, one function each, grouped by
// theme in their own files; symbol_number.cpp orders them by number.

class TSymbolCanvas;

// Marks, arrows, checks, stars and bullets (symbols_marks.cpp).
void DrawHeartDisc(TSymbolCanvas& c);
void DrawArrowRight(TSymbolCanvas& c);
void DrawDoubleArrow(TSymbolCanvas& c);
void DrawTurnArrow(TSymbolCanvas& c);
void DrawArrowDisc(TSymbolCanvas& c);
void DrawChevrons(TSymbolCanvas& c);
void DrawCheck(TSymbolCanvas& c);
void DrawCross(TSymbolCanvas& c);
void DrawCheckedBox(TSymbolCanvas& c);
void DrawCrossedBox(TSymbolCanvas& c);
void DrawCheckDisc(TSymbolCanvas& c);
void DrawStar(TSymbolCanvas& c);
void DrawStarOutline(TSymbolCanvas& c);
void DrawDiscBullet(TSymbolCanvas& c);
void DrawRingBullet(TSymbolCanvas& c);
void DrawSquareBullet(TSymbolCanvas& c);
void DrawDiamondBullet(TSymbolCanvas& c);
void DrawTriangleBullet(TSymbolCanvas& c);

// Handling and storage marks (symbols_handling.cpp).
void DrawThisWayUp(TSymbolCanvas& c);
void DrawKeepDry(TSymbolCanvas& c);
void DrawKeepFromHeat(TSymbolCanvas& c);
void DrawDoNotStack(TSymbolCanvas& c);
void DrawNoHooks(TSymbolCanvas& c);
void DrawCentreOfGravity(TSymbolCanvas& c);
void DrawTemperatureLimits(TSymbolCanvas& c);
void DrawKeepFrozen(TSymbolCanvas& c);
void DrawFragile(TSymbolCanvas& c);

// Recycling and disposal (symbols_recycling.cpp).
void DrawRecycling(TSymbolCanvas& c);
void DrawCrossedBin(TSymbolCanvas& c);
void DrawReuseLoop(TSymbolCanvas& c);
void DrawLeaf(TSymbolCanvas& c);

// Hazard, warning and information signs (symbols_hazard.cpp).
void DrawWarning(TSymbolCanvas& c);
void DrawHighVoltage(TSymbolCanvas& c);
void DrawFlammable(TSymbolCanvas& c);
void DrawRadiation(TSymbolCanvas& c);
void DrawProhibited(TSymbolCanvas& c);
void DrawNoEntry(TSymbolCanvas& c);
void DrawInformation(TSymbolCanvas& c);

// Textile care (symbols_care.cpp).
void DrawDoNotWash(TSymbolCanvas& c);
void DrawWashGentle(TSymbolCanvas& c);
void DrawWash30(TSymbolCanvas& c);
void DrawWash40(TSymbolCanvas& c);
void DrawWash50(TSymbolCanvas& c);
void DrawTumbleDry(TSymbolCanvas& c);
void DrawNoTumbleDry(TSymbolCanvas& c);
void DrawIron(TSymbolCanvas& c);
void DrawNoBleach(TSymbolCanvas& c);
void DrawDryFlat(TSymbolCanvas& c);
