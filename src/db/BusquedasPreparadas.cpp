#include "db/BusquedasPreparadas.h"

#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Busqueda.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QThread>

BusquedasPreparadas::BusquedasPreparadas(const ConfiguracionBD &config, const QString &CveArea)
    : m_destino(QThread::currentThread())
{
    m_hilo = QThread::create([this, config, CveArea] { prepara(config, CveArea); });
    m_hilo->start();
}

BusquedasPreparadas::~BusquedasPreparadas()
{
    m_hilo->wait();
    delete m_hilo;
}

void BusquedasPreparadas::prepara(const ConfiguracionBD &config, const QString &CveArea)
{
    QElapsedTimer reloj;
    reloj.start();
    try {
        std::unique_ptr<Conexion> c = Conexion::abre(config);
        Busqueda::Prepara(*c, CveArea);
        // Qt's connection belongs to the thread that opened it: it is handed over to the one that will use it,
        // which touches it only after this thread ended.
        QSqlDriver *driver = c->db().driver();
        driver->moveToThread(m_destino);
        if (driver->thread() == m_destino) {
            m_conexion = std::move(c);
            m_milisegundos = double(reloj.nsecsElapsed()) / 1e6;
        }
    } catch (const ErrorBD &) {
        // Nothing prepared: the searches run on the session's connection.
    }
    m_terminada.store(true, std::memory_order_release);
    QCoreApplication *aplicacion = QCoreApplication::instance();
    if (aplicacion && aplicacion->thread() == m_destino)
        QMetaObject::invokeMethod(
            aplicacion,
            [aviso = std::weak_ptr(m_aviso)] {
                if (const auto a = aviso.lock(); a && *a)
                    (*a)();
            },
            Qt::QueuedConnection);
}

bool BusquedasPreparadas::espera(int milisegundos)
{
    return m_hilo->wait(QDeadlineTimer(milisegundos)) || terminada();
}

std::unique_ptr<Conexion> BusquedasPreparadas::toma()
{
    if (!terminada())
        return nullptr;
    m_hilo->wait();
    return std::move(m_conexion);
}
