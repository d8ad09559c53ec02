#include "db/LecturaDesplazable.h"

#include "db/ErrorBD.h"

#include <QSqlError>
#include <QSqlResult>
#include <climits>
#include <vector>

namespace LecturaDesplazable {

namespace {

// Rows held in memory, read a part at a time. Each part is read whole as soon as it runs and its statement let go
// at once: a SQLite statement left part read would hold the connection's snapshot, hiding from it what other
// workstations store and failing its next write as locked.
class Resultado : public QSqlResult {
public:
    // Back and forth, the query read whole (desplazable), or forward only, in parts of which the current one
    // alone is held.
    Resultado(QSqlQuery primera, bool desplazable, int primeraParte, int parte, Siguiente siguiente)
        : QSqlResult(primera.driver())
        , m_registro(primera.record())
        , m_columnas(m_registro.count())
        , m_desplazable(desplazable)
        , m_parte(parte)
        , m_siguiente(std::move(siguiente))
    {
        setForwardOnly(!desplazable);
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
        leeParte(std::move(primera), desplazable ? INT_MAX : primeraParte);
    }

protected:
    QVariant data(int i) override
    {
        if (at() < m_primera || at() >= m_primera + m_filas || i < 0 || i >= m_columnas)
            return {};
        return m_valores[size_t(at() - m_primera) * size_t(m_columnas) + size_t(i)];
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool fetch(int i) override
    {
        if (i < m_primera)
            return false;
        while (i >= m_primera + m_filas && siguienteParte()) { }
        if (i >= m_primera + m_filas)
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override
    {
        while (siguienteParte()) { }
        return m_filas > 0 && fetch(m_primera + m_filas - 1);
    }
    bool reset(const QString &) override { return false; }
    // Known when the query is read whole; in parts, unknown until the last one is read.
    int size() override { return m_desplazable ? m_filas : -1; }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_registro; }

private:
    // Holds every row of the part `q` (a part of `esperadas` rows or fewer, the last), then lets the statement go.
    void leeParte(QSqlQuery q, int esperadas)
    {
        while (q.next()) {
            for (int c = 0; c < m_columnas; ++c)
                m_valores.push_back(q.value(c));
            ++m_filas;
        }
        if (q.lastError().isValid())
            setLastError(q.lastError());
        if (m_filas < esperadas || !m_siguiente || lastError().isValid())
            m_fin = true;
    }

    // Reads the part after the one held; false when there is none (or it could not be read).
    bool siguienteParte()
    {
        if (m_fin)
            return false;
        QSqlRecord ultima = m_registro;
        for (int c = 0; c < m_columnas; ++c)
            ultima.setValue(c, m_valores[size_t(m_filas - 1) * size_t(m_columnas) + size_t(c)]);
        // A part that finds the session ended (the server restarted while the grid was open) is read on the
        // connection opened again (Conexion), instead of cutting the list.
        QSqlQuery q;
        try {
            q = m_siguiente(ultima);
        } catch (const ErrorBD &e) {
            setLastError(QSqlError(e.operacion(), e.texto(), QSqlError::StatementError, e.codigo()));
            m_fin = true;
            return false;
        }
        m_primera += m_filas;
        m_filas = 0;
        m_valores.clear();
        leeParte(std::move(q), m_parte);
        return m_filas > 0;
    }

    QSqlRecord m_registro;
    int m_columnas;
    bool m_desplazable;
    int m_parte;
    Siguiente m_siguiente;
    std::vector<QVariant> m_valores; // the rows held, row after row
    int m_primera = 0; // the number of the first row held
    int m_filas = 0; // rows held
    bool m_fin = false; // no part follows the one held
};

} // namespace

QSqlQuery crea(QSqlQuery primera)
{
    return QSqlQuery(new Resultado(std::move(primera), true, 0, 0, {}));
}

QSqlQuery porPartes(QSqlQuery primera, int primeraParte, int parte, Siguiente siguiente)
{
    return QSqlQuery(new Resultado(std::move(primera), false, primeraParte, parte, std::move(siguiente)));
}

} // namespace LecturaDesplazable
