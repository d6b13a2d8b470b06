#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <functional>

// Takes shots until one passes, for at most the bound; the last shot either way. Workers run
// niced: on a busy machine their pictures may come late.
inline QImage shoot_until(const std::function<QImage()>& shoot, const std::function<bool(const QImage&)>& passes,
                          int bound_ms = 20000) {
  QElapsedTimer waited;
  waited.start();
  QImage shot = shoot();
  while (!shot.isNull() && !passes(shot) && waited.elapsed() < bound_ms) {
    QThread::msleep(500);
    shot = shoot();
  }
  return shot;
}
