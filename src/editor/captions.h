#pragma once

// Every text the user sees is looked up by section and key of the language
// file, with its English text as the default. Until a language is chosen
// (and in tests) the English texts are used.

#include <QString>
#include <functional>

using TMVCaptionSource = std::function<QString(const QString& section, const QString& key, const QString& english)>;

// Where texts come from from now on; an empty source gives the English texts.
void SetCaptionSource(TMVCaptionSource source);
QString Caption(const char* section, const char* key, const char* english);
