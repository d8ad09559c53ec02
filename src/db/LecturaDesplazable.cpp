#include "db/LecturaDesplazable.h"

#include "db/ErrorBD.h"

#include <QSqlError>
#include <QSqlResult>
#include <climits>
#include <vector>

namespace LecturaDesplazable {

namespace {

class Resultado : public QSqlResult {
public:
    Resultado(QSqlQuery primera, int parte, Siguiente siguiente)
        : QSqlResult(primera.driver())
        , m_actual(std::move(primera))
        , m_registro(m_actual.record())
        , m_columnas(m_registro.count())
        , m_parte(parte)
        , m_siguiente(std::move(siguiente))
    {
        setForwardOnly(false);
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override
    {
        if (at() < 0 || i < 0 || i >= m_columnas)
            return {};
        return m_valores[size_t(at()) * size_t(m_columnas) + size_t(i)];
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool fetch(int i) override
    {
        if (i < 0 || !leeHasta(i))
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override
    {
        leeHasta(INT_MAX - 1);
        return fetch(m_filas - 1);
    }
    bool reset(const QString &) override { return false; }
    // Unknown until the last row is read: the model reads on as the grid scrolls.
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }
    QSqlRecord record() const override { return m_registro; }

private:
    // True when row i is read (reading as far as it, when it is not yet).
    bool leeHasta(int i)
    {
        while (m_filas <= i && !m_fin) {
            if (m_actual.next()) {
                for (int c = 0; c < m_columnas; ++c)
                    m_valores.push_back(m_actual.value(c));
                ++m_filas;
                ++m_filasDeLaParte;
            } else if (!siguienteParte()) {
                termina();
            }
        }
        return i < m_filas;
    }

    bool siguienteParte()
    {
        if (m_actual.lastError().isValid())
            setLastError(m_actual.lastError());
        if (!m_siguiente || m_filasDeLaParte < m_parte || m_filas == 0 || lastError().isValid())
            return false;
        QSqlRecord ultima = m_registro;
        for (int c = 0; c < m_columnas; ++c)
            ultima.setValue(c, m_valores[size_t(m_filas - 1) * size_t(m_columnas) + size_t(c)]);
        for (int intento = 1;; ++intento) {
            try {
                m_actual = m_siguiente(ultima);
                m_filasDeLaParte = 0;
                return true;
            } catch (const ErrorBD &e) {
                // A read writes nothing: one that found the connection lost (the server restarted while the
                // grid was open) runs once more, on the connection opened again, instead of cutting the list.
                if (intento == 1 && e.numero() == QString::number(NumeroError::ConexionPerdida))
                    continue;
                setLastError(QSqlError(e.operacion(), e.texto(), QSqlError::StatementError, e.numero()));
                return false;
            }
        }
    }

    // The statement goes back to its connection as soon as the last row is read.
    void termina()
    {
        m_fin = true;
        m_actual = QSqlQuery();
        m_siguiente = {};
    }

    QSqlQuery m_actual;
    QSqlRecord m_registro;
    int m_columnas;
    int m_parte;
    Siguiente m_siguiente;
    std::vector<QVariant> m_valores; // row after row
    int m_filas = 0;
    int m_filasDeLaParte = 0;
    bool m_fin = false;
};

} // namespace

QSqlQuery crea(QSqlQuery primera, int parte, Siguiente siguiente)
{
    return QSqlQuery(new Resultado(std::move(primera), parte, std::move(siguiente)));
}

} // namespace LecturaDesplazable
