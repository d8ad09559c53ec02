/*
 * Declares a dialog whose controls are public pointers, null until the constructor creates them,
 * and whose session stays private.
 */
#pragma once

#include <QDialog>

class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Sesion;

// The browser of the stored comments, as laid out; only its close button works. Nothing opens it.
class FrmRepComentarios : public QDialog {
    Q_OBJECT
public:
    explicit FrmRepComentarios(Sesion &sesion, QWidget *padre = nullptr);

    // The controls belong to their Qt parent, the dialog or this group, which deletes them; code
    // that holds these pointers must not.
    QGroupBox *FraPeriodo = nullptr;
    QRadioButton *OptHoy = nullptr;
    QRadioButton *OptRango = nullptr;
    QRadioButton *OptInicio = nullptr;
    QLabel *LblFechaIni = nullptr;
    QDateTimeEdit *DTPFechaIni = nullptr;
    QLabel *LblFechaFin = nullptr;
    QDateTimeEdit *DTPFechaFin = nullptr;
    QLineEdit *TxtUsuario = nullptr;
    QLineEdit *TxtFechaEnvio = nullptr;
    QPlainTextEdit *TxtComentario = nullptr;
    QPushButton *CmdPrimero = nullptr;
    QPushButton *CmdAnterior = nullptr;
    QPushButton *CmdSiguiente = nullptr;
    QPushButton *CmdUltimo = nullptr;
    QPushButton *CmdImprimir = nullptr;
    QPushButton *CmdCerrar = nullptr;

private:
    // A reference, not a copy: the session must outlive the dialog.
    Sesion &m_sesion;
};
