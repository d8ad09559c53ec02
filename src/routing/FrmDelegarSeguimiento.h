#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ModoSeguimiento.h"

#include <QStringList>

class DatosCapturaInicial;
class QLabel;
class QListWidget;
class QTabWidget;
class Sesion;
namespace Botones {
class CmdCambiaRegistro;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// The delegation of a routed matter's follow-up to internal areas of the user's area: the clerk finds a matter
// in "TURNADOA", ticks the internal areas that will follow it up and saves; the ticked set replaces the one
// stored. Nothing else of the matter changes.
class FrmDelegarSeguimiento : public DialogoSinCierre {
    Q_OBJECT
public:
    // Fills the panel's lists from the database; throws ErrorBD when it cannot.
    // `modo`: the mode the main window last opened a routing or follow-up screen in, which the header panel
    // follows.
    explicit FrmDelegarSeguimiento(
        Sesion &sesion, QWidget *padre = nullptr, ModoSeguimiento modo = ModoSeguimiento::Ninguno);

private:
    void muestraAsunto();
    void preparaDelegacion();
    void CmdGuardar_Click();
    void CmdCambiaRegistro_Click();
    void rechaza(const QString &mensaje, bool comoError);
    void mensajeAUsuario(const QString &texto);

    Sesion &m_sesion;
    // One internal-area key per entry of LstAreasInternas.
    QStringList ClavesAreasInternas;

    QTabWidget *SSTDelegarSeguimiento = nullptr;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    QListWidget *LstAreasInternas = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCambiaRegistro *CmdCambiarRegistro = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
};
