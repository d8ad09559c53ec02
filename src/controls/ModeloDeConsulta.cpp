/*
 * Feeds a table view from a forward-only query, block by block, keeping each value read in one
 * flat vector. setQuery reads the first block inside a model reset; the view then calls
 * canFetchMore and fetchMore, which append further blocks until lee meets the end or an error. lee
 * only stores values, and its callers update m_filas, so the row count changes in step with the
 * notices to the view.
 */
#include "controls/ModeloDeConsulta.h"

#include "db/LecturaDesplazable.h"

ModeloDeConsulta::ModeloDeConsulta(QObject *parent)
    : QAbstractTableModel(parent)
{
}

bool ModeloDeConsulta::setQuery(QSqlQuery consulta)
{
    beginResetModel();
    m_consulta = std::move(consulta);
    // The record is kept apart from the query because lee may drop the query while the columns are
    // still needed.
    m_registro = m_consulta.record();
    m_valores.clear();
    m_encabezados.assign(size_t(m_registro.count()), QVariant());
    m_filas = 0;
    m_fin = false;
    m_error = QSqlError();
    m_filas = lee(LecturaDesplazable::PrimeraLectura);
    endResetModel();
    return !m_error.isValid();
}

void ModeloDeConsulta::clear()
{
    beginResetModel();
    m_consulta = QSqlQuery();
    m_registro = QSqlRecord();
    m_valores.clear();
    m_encabezados.clear();
    m_filas = 0;
    m_fin = true;
    m_error = QSqlError();
    endResetModel();
}

// After a full block the query still stands on the last row taken. The m_filas test makes later
// calls advance first instead of storing that row twice.
int ModeloDeConsulta::lee(int filas)
{
    const int columnas = m_registro.count();
    int leidas = 0;
    // A query the caller already moved to its first row gives that row first.
    for (bool hay = (m_filas == 0 && m_consulta.isValid()) || m_consulta.next(); hay; hay = m_consulta.next()) {
        for (int c = 0; c < columnas; ++c)
            m_valores.push_back(m_consulta.value(c));
        // Stops without looking ahead, so m_fin stays false even if that was the last row. With
        // blocks of 40 and exactly 40 rows, the next call reads 0 and sets it.
        if (++leidas == filas)
            return leidas;
    }
    m_fin = true;
    // Taken before the query is replaced, which would lose the error.
    m_error = m_consulta.lastError();
    // The statement goes back to its connection as soon as its last row is read.
    m_consulta = QSqlQuery();
    return leidas;
}

int ModeloDeConsulta::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : m_filas;
}

int ModeloDeConsulta::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : m_registro.count();
}

QVariant ModeloDeConsulta::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= m_filas || indice.column() >= m_registro.count()
        || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    // Values lie row after row: with 4 columns, row 2, column 1 is at 2 * 4 + 1 = 9.
    return m_valores[size_t(indice.row()) * size_t(m_registro.count()) + size_t(indice.column())];
}

QVariant ModeloDeConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal && seccion >= 0 && seccion < m_registro.count()
        && (rol == Qt::DisplayRole || rol == Qt::EditRole)) {
        const QVariant &encabezado = m_encabezados[size_t(seccion)];
        return encabezado.isValid() ? encabezado : QVariant(m_registro.fieldName(seccion));
    }
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}

bool ModeloDeConsulta::setHeaderData(int seccion, Qt::Orientation orientacion, const QVariant &valor, int rol)
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= m_registro.count()
        || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return false;
    m_encabezados[size_t(seccion)] = valor;
    emit headerDataChanged(orientacion, seccion, seccion);
    return true;
}

bool ModeloDeConsulta::canFetchMore(const QModelIndex &padre) const
{
    return !padre.isValid() && !m_fin;
}

void ModeloDeConsulta::fetchMore(const QModelIndex &padre)
{
    if (!canFetchMore(padre))
        return;
    // The rows are read before the grid is told of them, and counted only once it is.
    const int leidas = lee(LecturaDesplazable::LecturaSiguiente);
    if (leidas > 0) {
        // The range is inclusive: 20 rows read after 40 are announced as 40 to 59.
        beginInsertRows(QModelIndex(), m_filas, m_filas + leidas - 1);
        m_filas += leidas;
        endInsertRows();
    }
    if (m_error.isValid())
        emit lecturaFallida(m_error);
}
