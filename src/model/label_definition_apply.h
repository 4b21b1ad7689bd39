#pragma once

struct TMVLabelDef;
class TMVCustomLab;

// "Assign to current": gives the label a ready-made sheet's unit, paper,
// shape, size, gaps, margins and counts through the document's setters, so
// their limits apply.
void AssignLabelDefinition(TMVCustomLab& lab, const TMVLabelDef& def);
