/*
 * Names listed in the order of their enumerations' values. Spellings such as eaRigth match the
 * enumerators as they stand. frame.cpp passes kFrameStyleNames with the Style getter and setter.
 */
#pragma once

// Identifiers of the model's enumerations as the inspector shows them.

#include <array>

// Same order as the kTextAnchors rows, which are indexed by the TTextAlign value.
inline constexpr std::array<const char*, 9> kTextAlignNames = {"taLeBo", "taCeBo", "taRiBo", "taLeTo", "taCeTo",
                                                               "taRiTo", "taLeCe", "taCeCe", "taRiCe"};
// eaLeftTop sits at index 5, the base MatchTextAlign subtracts, and eaNone comes last.
inline constexpr std::array<const char*, 15> kEleAlignNames = {
    "eaLeft",         "eaTop",        "eaRight",       "eaBottom",      "eaCenter",
    "eaLeftTop",      "eaLeftCenter", "eaLeftBottom",  "eaCenterTop",   "eaCenterCenter",
    "eaCenterBottom", "eaRigthTop",   "eaRigthCenter", "eaRigthBottom", "eaNone"};
inline constexpr std::array<const char*, 4> kTextFormatNames = {"tfLeft", "tfRight", "tfCenter", "tfJustify"};
inline constexpr std::array<const char*, 3> kUnitsNames = {"unMM", "unINCH", "unCM"};
inline constexpr std::array<const char*, 2> kLabelTypeNames = {"ltRect", "ltCircle"};
inline constexpr std::array<const char*, 3> kFrameStyleNames = {"fsNone", "fsOneLine", "fsTwoLine"};
inline constexpr std::array<const char*, 8> kBackStyleNames = {"biNone",      "biImage", "biGradHor", "biGradVer",
                                                               "biGraCircle", "biHalf1", "biHalf2",   "biQuarter"};
inline constexpr std::array<const char*, 7> kPenStyleNames = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                                              "psDashDotDot", "psClear", "psInsideFrame"};
