#pragma once

// The paper lists of both sheet dialogs: the table's papers in its order,
// the translatable ones under their caption of the language file. Labels and
// sheet files keep the table's names whatever the language.

#include "platform/language_file.h"
#include "platform/paper_sizes.h"

class QComboBox;

void FillPaperCombo(QComboBox& combo, const TMVLanguageFile& texts);
// Selects a paper by its table name; a name the table lacks selects "User".
void ShowPaper(QComboBox& combo, const QString& name);
