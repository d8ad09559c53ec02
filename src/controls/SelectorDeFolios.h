#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Sesion;

// The folio-list picker of the agreement report and the Secretary's letter: a folio typed with its year and
// Enter adds "folio/year" when the user's area has that matter (the folio compared exactly as typed); the
// agenda's folios can be taken over when the agenda was left with some; a click on an item removes it.
// Repeats are kept. The list is sorted as text or kept in the order of adding, as the host asks.
class SelectorDeFolios : public QWidget {
    Q_OBJECT
public:
    SelectorDeFolios(Sesion &sesion, bool ordenado, QWidget *padre = nullptr);

    QStringList elementos() const;
    void vacia();

    QLineEdit *txtFolio = nullptr;
    QComboBox *CboAnio = nullptr;
    QListWidget *lstImprime = nullptr;
    QPushButton *CmdFoliosAgenda = nullptr;
    QLabel *LblInstruccion = nullptr;

private:
    void creaControles(bool ordenado);
    void carga();
    void agregaFolioTecleado();
    void cargaFoliosDeLaAgenda();

    Sesion &m_sesion;
};
