/*
 * Stores the label and the language texts that every property tab shares.
 */
#include "model/ui/prop_lab_page.h"

TPropLabPage::TPropLabPage(TMVCustomLab& lab, const TMVLanguageFile& texts, QWidget* parent)
    : QWidget(parent), FLab(lab), FTexts(texts) {}
