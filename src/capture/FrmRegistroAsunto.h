#pragma once

#include "capture/CapturaDeAsunto.h"

class CCT;
class CmbClaveDescrip;
class CmbMuniLoca;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The trial capture of a new matter: the same document, subscriber, summary and buttons as the capture
// screen, with the interested party in plain fields of its own: a telephone, a work-centre lookup that sets
// the home state and its place, and a place asked for only in the home state (any other state takes a free
// origin text instead). A picked subscriber locks the gender and place the catalog gives. It stores through
// TKMIDetalleDelAsuntoNvaVer.
class FrmRegistroAsunto : public CapturaDeAsunto {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmRegistroAsunto(Sesion &sesion, QWidget *padre = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QGroupBox *creaDatosInteresado();
    void cargaInteresado() override;
    void limpiaInteresado() override;
    void revisionInteresado(RevisionCaptura &r) const override;
    void datosInteresado(DetalleDelAsuntoNuevo &d) const override;
    QString nombreInteresado() const override;
    void pegaSuscriptor(const QString &nombre, const QString &cargo, const QString &dependencia) override;
    void despuesDeLimpiar() override;
    void despuesDeGuardar() override;

    // The interested party's location.
    QString claveEstado() const;
    void resultadoCT();
    void estadoElegido();
    void dejaEstado();
    void ocultaOrigen();
    void ocultaLugar();

    // The state key that the state rules last ran with; empty when the screen opens.
    QString EstadoAnterior;

    QGroupBox *FraDatosInteresado = nullptr;
    QLineEdit *TxtNombre = nullptr;
    QLineEdit *TxtCalleyNumero = nullptr;
    QLineEdit *TxtColonia = nullptr;
    QLineEdit *MskCodigoPostal = nullptr;
    QLineEdit *TxtTelInteresado = nullptr;
    CCT *CCT1 = nullptr;
    CmbClaveDescrip *CmbEstado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;
    QLabel *LblOrigen = nullptr;
    QLineEdit *TxtOtroOrigen = nullptr;
    QPushButton *CmdNuevo = nullptr;
};
