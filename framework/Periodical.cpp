#include "framework/Periodical.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<Periodical*>& Idlers() {
  static std::vector<Periodical*> list;
  return list;
}

std::vector<Periodical*>& Repeaters() {
  static std::vector<Periodical*> list;
  return list;
}

bool Contains(const std::vector<Periodical*>& list, const Periodical* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

void Add(std::vector<Periodical*>& list, Periodical* p) {
  if (!Contains(list, p)) list.push_back(p);
}

void Remove(std::vector<Periodical*>& list, const Periodical* p) {
  list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

void Devote(std::vector<Periodical*>& list, const EventRecord& event) {
  std::vector<Periodical*> snapshot = list;
  for (Periodical* p : snapshot)
    if (Contains(list, p)) p->SpendTime(event);
}

}  // namespace

Periodical::~Periodical() {
  Remove(Idlers(), this);
  Remove(Repeaters(), this);
}

void Periodical::StartIdling() { Add(Idlers(), this); }
void Periodical::StopIdling() { Remove(Idlers(), this); }
bool Periodical::IsIdling() const { return Contains(Idlers(), this); }
void Periodical::StartRepeating() { Add(Repeaters(), this); }
void Periodical::StopRepeating() { Remove(Repeaters(), this); }
bool Periodical::IsRepeating() const { return Contains(Repeaters(), this); }

void Periodical::DevoteTimeToIdlers(const EventRecord& event) { Devote(Idlers(), event); }
void Periodical::DevoteTimeToRepeaters(const EventRecord& event) { Devote(Repeaters(), event); }
