#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Sesion;

// The mock-up of a catalog screen: its four picture buttons only name what they are to do. Nothing opens it.
class FrmCatalogos : public QDialog {
    Q_OBJECT
public:
    explicit FrmCatalogos(Sesion &sesion, QWidget *padre = nullptr);

    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QTableWidget *GrdCatalogo = nullptr;
    QGroupBox *FraDatos = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *CmdAgregar = nullptr;
    QPushButton *CmdCorregir = nullptr;
    QPushButton *CmdEliminar = nullptr;
    QPushButton *CmdCerrar = nullptr;
    QPushButton *CmdGuardar = nullptr;
    QPushButton *CmdCancelar = nullptr;

private:
    Sesion &m_sesion;
};
