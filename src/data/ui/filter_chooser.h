#pragma once

// The filter chooser: "not filtered" and the saved filters of the label's
// master table; the list turns green while a filter is chosen.

#include <QDialog>

class QListWidget;
class TDM;
class TMVFrontEnd;
class TMVLanguages;

class TFSelFiltro : public QDialog {
  Q_OBJECT

 public:
  TFSelFiltro(TDM& dm, TMVFrontEnd& frontEnd, const TMVLanguages& languages, QWidget* parent = nullptr);

  // Lists the filters of table Id_Table with Id_Filtro chosen (the first
  // entry when it is not among them).
  void Iniciar(int Id_Table, int Id_Filtro);
  // The chosen entry: key 0 and the "not filtered" text, or a filter.
  int GetId_Filtro() const;
  QString GetNom_Filtro() const;
  QListWidget* List() const { return FList; }

 private:
  void ShowChoice();

  TDM& FDm;
  TMVFrontEnd& FFrontEnd;
  const TMVLanguages& FLanguages;
  QListWidget* FList;
};

// Colours of a filter list: green while a filter is chosen, the window's
// own colour otherwise.
void ShowFilterChoice(QWidget* list, bool filtered);
