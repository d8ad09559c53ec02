/*
 * Keeps the session's connections and decides which one the searches use. A finish callback and
 * two accessors lead to tomaLasBusquedasPreparadas, which takes the prepared connection once it is
 * ready and then, except on PostgreSQL, swaps its handle into the session's own. Both connections
 * report their waits to muestraEspera, which draws a banner without going back to the event loop.
 */
#include "app/Sesion.h"

#include "app/AperturaDePantallas.h"
#include "app/MensajeTemporal.h"
#include "db/Version.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

Sesion::Sesion(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts)
    : FechaVersion(FechaVersionDelPrograma())
    , m_conexion(std::move(conexion))
    , m_prompts(std::move(prompts))
{
    // Only a program with screens shows the wait.
    if (m_conexion && qobject_cast<QApplication *>(QCoreApplication::instance()))
        m_conexion->anunciaEsperas([this](Conexion::Espera espera) { muestraEspera(espera); });
}

Sesion::~Sesion()
{
    // The banner may have no parent to delete it; the QPointer is null if a parent already did.
    delete m_esperaBD;
}

void Sesion::muestraEspera(Conexion::Espera espera)
{
    switch (espera) {
    case Conexion::Espera::Empieza: {
        // A window of its own over the window in use, whatever that window's layout: the screen that saves
        // cannot paint while the wait lasts.
        QWidget *ventana = QApplication::activeModalWidget();
        if (!ventana)
            ventana = QApplication::activeWindow();
        if (!ventana)
            ventana = FrmInicial;
        // A wait that starts while a banner is still up replaces it.
        delete m_esperaBD;
        m_esperaBD = new MensajeTemporal(ventana);
        m_esperaBD->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_esperaBD->LeyendaProceso(QStringLiteral("La base de datos está ocupada"));
        const QRect sobre = ventana ? ventana->frameGeometry() : m_esperaBD->screen()->availableGeometry();
        m_esperaBD->move(sobre.center() - m_esperaBD->rect().center());
        m_esperaBD->muestraAhora();
        break;
    }
    case Conexion::Espera::Sigue:
        // From inside the database call: paint, run nothing else.
        if (m_esperaBD)
            m_esperaBD->repaint();
        break;
    case Conexion::Espera::Termina:
        delete m_esperaBD;
        break;
    }
}

void Sesion::cierraConexion()
{
    m_preparadas.reset();
    m_conexionDeBusquedas.reset();
    m_enlaceAnterior.reset();
    m_conexion.reset();
}

Conexion &Sesion::conexionDeBusquedas()
{
    tomaLasBusquedasPreparadas();
    // After the SQLite swap m_conexionDeBusquedas is empty, so this gives the session's
    // connection, which then holds the prepared handle.
    return m_conexionDeBusquedas ? *m_conexionDeBusquedas : *m_conexion;
}

bool Sesion::busquedasPreparadas()
{
    tomaLasBusquedasPreparadas();
    return m_busquedasPreparadas;
}

void Sesion::tomaLasBusquedasPreparadas()
{
    if (m_preparadas && m_preparadas->terminada()) {
        m_conexionDeBusquedas = m_preparadas->toma();
        m_preparadas.reset();
        // Stays true when the swap below empties the pointer; a failed preparation hands over null
        // and leaves it false.
        m_busquedasPreparadas = m_conexionDeBusquedas != nullptr;
        if (m_conexionDeBusquedas && qobject_cast<QApplication *>(QCoreApplication::instance()))
            m_conexionDeBusquedas->anunciaEsperas([this](Conexion::Espera espera) { muestraEspera(espera); });
    }
    // A refused exchange keeps the prepared connection: the searches run on it and the next call
    // tries again.
    if (!m_conexion || !m_conexionDeBusquedas || m_conexionDeBusquedas->dialecto().esPostgres()
        || !m_conexion->intercambiaEnlace(*m_conexionDeBusquedas))
        return;
    // After the exchange this object holds the session's former handle.
    m_enlaceAnterior = std::move(m_conexionDeBusquedas);
    try {
        m_enlaceAnterior->liberaCache();
    } catch (const ErrorBD &) {
        // Memory it keeps: nothing else depends on it.
    }
}

void Sesion::preparaBusquedas(std::unique_ptr<BusquedasPreparadas> preparadas)
{
    m_preparadas = std::move(preparadas);
    m_busquedasPreparadas = false;
    if (m_preparadas)
        m_preparadas->alTerminar([this] { tomaLasBusquedasPreparadas(); });
}

AperturaDePantallas &Sesion::pantallas()
{
    Q_ASSERT_X(m_pantallas, "Sesion::pantallas", "no screens installed");
    return *m_pantallas;
}

void Sesion::instalaPantallas(std::unique_ptr<AperturaDePantallas> pantallas)
{
    m_pantallas = std::move(pantallas);
}
