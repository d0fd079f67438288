# shellcheck shell=bash
# Running commands as root: directly when the script runs as root, else through sudo, which is
# asked once beforehand so that a refusal comes with advice rather than sudo's words alone.
# Sourced by deps.sh.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# "sudo " when a command that the user is told to type must be run through sudo.
root_prefix() { [ "$(id -u)" -eq 0 ] || printf 'sudo '; }

# Fails with the reason and the next step when as_root cannot work. WHAT is what root would
# install, for the advice.
check_root_access() {
  local what=$1 user refusal
  [ "$(id -u)" -eq 0 ] && return
  user=$(id -un)
  command -v sudo >/dev/null 2>&1 ||
    fail "installing needs root, and there is no sudo here: run this as root, or have root run: apt-get install $what"
  # A user whose sudo needs no password for this is let through without a question: sudo -v
  # would ask for one as soon as any of the user's sudo rules wants one (its verifypw=all).
  sudo -n true >/dev/null 2>&1 && return
  say "asking sudo for root rights to install them"
  # sudo asks for the password on the terminal itself, so only its complaints are caught here.
  refusal=$(sudo -v 2>&1 >/dev/null) && return
  case $refusal in
    *"may not run sudo"* | *"not in the sudoers file"*)
      fail "sudo refused: $user may not use sudo on this machine; have an administrator run" \
        "apt-get install $what (or give $user sudo rights: adduser $user sudo), then run this again" ;;
    *"terminal is required"* | *"password is required"* | *"no tty present"*)
      fail "sudo needs $user's password and there is no terminal to type it in: run this from a terminal, or as root" ;;
    *"incorrect password attempt"*)
      fail "sudo did not accept the password; run this again and type $user's own password" ;;
    *)
      fail "sudo failed (${refusal##*$'\n'}); run this as root, or have root run: apt-get install $what" ;;
  esac
}
