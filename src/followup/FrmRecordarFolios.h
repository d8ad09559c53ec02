#pragma once

#include <QDialog>

class ModeloDeRegistros;
class QLabel;
class QPlainTextEdit;
class QTableView;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Folios a recordar el día de hoy": the matters of every area whose reminder date is the workstation's day, read
// when the screen opens, in year and folio order (then the capturing area), with the summary of the row under the
// cursor. Writes nothing. The login's notice of reminders counts only the user's area.
class FrmRecordarFolios : public QDialog {
    Q_OBJECT
public:
    explicit FrmRecordarFolios(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void carga();
    void muestraAsunto();

    Sesion &m_sesion;
    ModeloDeRegistros *m_modelo = nullptr;
    QLabel *LblFoliosARecordar = nullptr;
    QTableView *DGFoliosARecordar = nullptr;
    QLabel *LblAsunto = nullptr;
    QPlainTextEdit *TxtAsunto = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
