#pragma once

#include "app/Prompts.h"
#include "db/Conexion.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QStatusBar;
class QWidget;
namespace Reportes {
class Reporte;
}

// The user context and the other variables every screen shares, the database connection and the prompts.
// Screens receive it in their constructor; nothing in the program is global.
class Sesion {
public:
    Sesion(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts);
    ~Sesion();
    Sesion(const Sesion &) = delete;
    Sesion &operator=(const Sesion &) = delete;

    Conexion &conexion() { return *m_conexion; }
    Prompts &prompts() { return *m_prompts; }
    // Closes the connection; every later database call fails.
    void cierraConexion();
    bool conectada() const { return m_conexion != nullptr; }

    // Constants of the start-up.
    const QString TituloSistema = QStringLiteral("VELTA");
    const QString DobleSalto = QStringLiteral("\r\r");
    const QString Salto = QStringLiteral("\r");
    QDate FechaVersion;

    // User context, filled once by the login.
    QString CveUsuario;
    QString NombreUsuario;
    QString Saludo;
    QString CveArea;
    QString CveAreaInt;
    QString ClaveRol;
    qint16 RegsARecuperar = 0;
    QString NombreArea;
    QString FolioInicial;
    QString Iniciales;
    QString NombreAreaInt;
    QString NombreTitularEnt;
    QString NombreSecretarioTit;
    QString NombreEntidad;
    bool AreaHabilitada = false;

    // Other shared variables.
    QString FoliosSeleccionados = QStringLiteral("NO");
    QString ModoSeguimiento;
    QString ClavePadre;
    bool NoAutocompletar = false;
    QString DestinoImpresion;
    QString PrefijoMensaje;
    // The folder that holds the attached files (<Anio>/<CveAreaEnt>/<Folio>/<name>), from the configuration.
    QString CarpetaAdjuntos;

    // The main window and its status bar, once they exist (hints and centring use them).
    QPointer<QWidget> FrmInicial;
    QPointer<QStatusBar> BarraEstado;

    // Where report runs print and preview: the default printer and FrmVerReporte while these are empty;
    // tests put a printer that writes a PDF file and a preview they observe (see ImpresionReporte.h).
    std::function<std::unique_ptr<QPrinter>()> impresoraDeReportes;
    std::function<void(Reportes::Reporte &, QWidget *padre)> vistaPreviaDeReportes;
    // Opens a file in the desktop's default application while this is empty; tests observe the path instead.
    std::function<void(const QString &ruta)> abreArchivo;

private:
    std::unique_ptr<Conexion> m_conexion;
    std::unique_ptr<Prompts> m_prompts;
};
