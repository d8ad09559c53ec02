#pragma once

#include "db/ConfiguracionBD.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class Conexion;
class QThread;

// A connection of the searches' own, opened and prepared (Busqueda::Prepara) on a thread of its own, so that the
// login never waits for the preparation: the main window opens as soon as the password is checked, and the session
// takes this connection for its searches once it is ready (on SQLite, its handle for all its work: see
// Sesion::conexionDeBusquedas). A search begun before that runs on the session's own connection: correct, only not
// warmed.
//
// The preparation warms what a search reads first: on SQLite the area's copy of the texts in this connection's cache
// and mapping of the file (and the copy brought up to date, in the background); on PostgreSQL the statements planned
// by this connection's server process and the area's newest matters read into it.
class BusquedasPreparadas {
public:
    // Starts opening a connection to `config` and preparing it for the searches of the area's users.
    BusquedasPreparadas(const ConfiguracionBD &config, const QString &CveArea);
    // Waits for the thread's end (its work is bounded: one walk of the area).
    ~BusquedasPreparadas();
    BusquedasPreparadas(const BusquedasPreparadas &) = delete;
    BusquedasPreparadas &operator=(const BusquedasPreparadas &) = delete;

    // Whether the thread ended, well or not.
    bool terminada() const { return m_terminada.load(std::memory_order_acquire); }
    // Waits at most `milisegundos` for the thread's end; whether it ended.
    bool espera(int milisegundos);
    // The prepared connection, usable on the thread that built this object from now on, once the thread ended;
    // none before, after a failure (the database could not be opened or read: the first search reports its own)
    // or when taken already.
    std::unique_ptr<Conexion> toma();
    // Milliseconds from the start to the connection being ready (0 before the end).
    double milisegundos() const { return m_milisegundos; }
    // Calls `aviso` once the thread ended, well or not, from the event loop of the thread that built this object
    // (the application's), never once this object is gone.
    void alTerminar(std::function<void()> aviso) { *m_aviso = std::move(aviso); }

private:
    void prepara(const ConfiguracionBD &config, const QString &CveArea);

    QThread *m_destino;
    QThread *m_hilo = nullptr;
    std::unique_ptr<Conexion> m_conexion;
    double m_milisegundos = 0;
    std::atomic_bool m_terminada = false;
    const std::shared_ptr<std::function<void()>> m_aviso = std::make_shared<std::function<void()>>();
};
