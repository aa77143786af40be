/*
 * Emits particles in timed cycles, moves them and draws them as quads. `AdvanceAll` steps each
 * enabled system that is playing, while `Simulate` steps by hand; both go through `Advance`, which
 * moves the old particles and then adds the new ones. `CountDue` owns the cycle's clock and
 * decides how many are due, and `Emit` draws their values from the system's own random source.
 * `Submit` only reads this state, so drawing does not change the simulation.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/particles/ParticleAtlas.h"
#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace orvex {
namespace {

/// A particle that faces along its flight is as long as it travels in this time.
constexpr float StreakSeconds = 0.06f;
// Keeps a duration of zero from becoming the divisor of `fmod` in `CountDue`.
constexpr float ShortestCycle = 0.01f;

List<Handle<ParticleSystem>> s_enabled;
/// Makes each system's dice its own, and the same in every run.
uint32_t s_enableCount = 0;

const FrameStep step(Phase::Effects, "particles", &ParticleSystem::AdvanceAll);

/// The unit axes of a particle's quad.
std::pair<Vector3, Vector3> AxesOf(ParticleFacing facing, const View& view, float degrees)
{
    const bool isLevel = facing == ParticleFacing::Ground;
    const Vector3 x = isLevel ? Vector3::right : view.right;
    const Vector3 y = isLevel ? Vector3::forward : view.up;
    const float cosine = std::cos(degrees * Math::DegToRad);
    const float sine = std::sin(degrees * Math::DegToRad);
    // Turns the pair within its own plane: at 90 degrees x becomes y, and y becomes -x.
    return {x * cosine + y * sine, y * cosine - x * sine};
}

} // namespace

REFLECT(ParticleSystem, Renderer)
{
    FIELDS(duration, loop, delay, rate, burst, maxParticles, shape, radius, coneAngle, box, worldSpace);
    FIELDS(life, speed, startSize, spin, gravity, drag, color, endTint, endScale, fadeIn, facing, look, additive);
    FIELDS(m_playOnEnable, m_unscaledTime, m_simulationSpeed);
}

void ParticleSystem::Play(bool withChildren)
{
    for (const auto& system : Family(withChildren)) {
        // The pause is lifted in either case. A paused system with particles left just goes on,
        // even if its emission had ended; one that was stopped but not paused starts a new cycle
        // while its old particles live on.
        const bool resumes = std::exchange(system->m_isPaused, false) && system->IsAlive(false);
        if (!resumes && !system->m_isEmitting)
            system->StartCycle();
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (const auto& system : Family(withChildren))
        system->m_isPaused = true;
}

void ParticleSystem::Stop(bool withChildren)
{
    for (const auto& system : Family(withChildren)) {
        system->m_isEmitting = false;
        system->m_isPaused = false;
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (const auto& system : Family(withChildren))
        system->m_particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    for (const auto& system : Family(withChildren)) {
        if (restart) {
            system->m_particles.clear();
            system->StartCycle();
        }
        // Ignores the pause, so repeated calls keep moving a system that the first one paused.
        system->Advance(seconds);
        system->m_isPaused = true;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (m_isEmitting || !m_particles.empty())
        return true;
    // Asks each relative about itself only, since `Family` already holds the whole subtree.
    return withChildren && Family(true).Exists([](const auto& system) { return system->IsAlive(false); });
}

bool ParticleSystem::isPlaying() const
{
    return !m_isPaused && IsAlive(false);
}

void ParticleSystem::AdvanceAll()
{
    for (const auto& system : s_enabled) {
        if (system->isPlaying())
            system->Advance(system->m_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    s_enabled.Add(this);
    // Must come before `Play`, so that the cycle draws from the new seed. Each enabling takes the
    // next number and so another sequence.
    m_random.seed(++s_enableCount * 2654435761u);
    if (m_playOnEnable)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    s_enabled.Remove(this);
    Stop(false);
    Clear(false);
}

std::string_view ParticleSystem::defaultShader() const
{
    return additive ? "Particles/Additive" : "Particles/Alpha";
}

List<Handle<ParticleSystem>> ParticleSystem::Family(bool withChildren) const
{
    const Handle<ParticleSystem> self = const_cast<ParticleSystem*>(this);
    auto family = withChildren ? GetComponentsInChildren<ParticleSystem>() : List<Handle<ParticleSystem>>();
    // An operation has to reach the system itself even if the search left it out, but only once,
    // or `Simulate` would advance it twice.
    if (!family.Contains(self))
        family.Add(self);
    return family;
}

void ParticleSystem::StartCycle()
{
    m_isEmitting = true;
    m_isBurstDue = true;
    // The clock starts below zero and emission begins when it gets there.
    m_cycleTime = -delay;
    m_emissionDebt = 0;
}

void ParticleSystem::Advance(float seconds)
{
    seconds *= m_simulationSpeed;
    if (seconds <= 0)
        return;
    // Moving first frees the places of expired particles before the limit is checked, and new
    // particles are not moved in the step that creates them.
    MoveParticles(seconds);
    // What the limit turns away is dropped, not owed: `CountDue` has already taken it off the
    // debt.
    for (int due = CountDue(seconds); due > 0 && particleCount() < maxParticles; --due)
        Emit();
}

void ParticleSystem::MoveParticles(float seconds)
{
    const Vector3 down = worldSpace ? Vector3::down : node()->InverseTransformDirection(Vector3::down);
    // Particles in the node's space get its scale when they are drawn. Those in world space do
    // not, so their gravity is scaled here.
    const Vector3 pull = down * (gravity * seconds * (worldSpace ? node()->worldScale().y : 1));
    // An exponential slows particles alike at any frame rate: two steps of half a second keep as
    // much as one whole second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

int ParticleSystem::CountDue(float seconds)
{
    if (!m_isEmitting)
        return 0;
    // Time spent in the delay earns nothing. With a delay of 0.5, a step of 0.6 takes the clock
    // from -0.5 to 0.1, and only 0.1 seconds count.
    const float from = Math::Max(m_cycleTime, 0);
    m_cycleTime += seconds;
    if (m_cycleTime < 0)
        return 0;

    const float cycle = Math::Max(duration, ShortestCycle);
    // A single cycle is paid up to its end, a loop for the whole step. From 0.9 in a cycle of 1, a
    // step of 0.3 earns 0.1 seconds without the loop and 0.3 with it.
    m_emissionDebt += rate * ((loop ? m_cycleTime : Math::Min(m_cycleTime, cycle)) - from);
    if (m_cycleTime >= cycle) {
        m_isEmitting = loop;
        // The next cycle's burst goes out in this same call. A step across several cycles still
        // brings only one burst.
        m_isBurstDue |= loop;
        m_cycleTime = std::fmod(m_cycleTime, cycle);
    }

    // The fraction is carried over: at 30 a second and 60 frames a second, each frame earns a half
    // and every second frame emits one.
    const int steady = Math::FloorToInt(m_emissionDebt);
    m_emissionDebt -= float(steady);
    return steady + (std::exchange(m_isBurstDue, false) ? burst : 0);
}

void ParticleSystem::Emit()
{
    const Ray launch = DrawLaunch();
    // Braced initializers run in order, so the same seed gives the same particles. Moving a field
    // that draws changes every effect.
    Particle particle{
        .position = launch.origin,
        .velocity = launch.direction * Draw(speed),
        .color = color,
        .size = Draw(startSize),
        .angle = spin == Vector2::zero ? 0 : Draw({0, 360}),
        .spin = Draw(spin),
        .life = Draw(life),
    };
    if (worldSpace) {
        // Converted once at birth; from then on the node's movement no longer matters to the
        // particle.
        particle.position = node()->TransformPoint(particle.position);
        particle.velocity = node()->localToWorld().MultiplyVector(particle.velocity);
    }
    m_particles.push_back(particle);
}

Ray ParticleSystem::DrawLaunch()
{
    if (shape == EmitterShape::Box)
        return {Vector3::Scale({Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})}, box / 2), Vector3::up};

    // The lowest height a direction may have: about 0.906 for a cone of 25 degrees, and -1 for the
    // whole sphere.
    const Vector3 direction = DrawDirection(shape == EmitterShape::Cone ? std::cos(coneAngle * Math::DegToRad) : -1);
    const Vector3 outwards = direction.WithY(0).normalized();
    if (shape == EmitterShape::Ring)
        return {outwards * radius, outwards};
    // The start is a second direction flattened onto the level plane. It always falls inside the
    // disc, more often near the rim, and does not depend on the flight.
    if (shape == EmitterShape::Cone)
        return {DrawDirection(-1).WithY(0) * radius, direction};
    // The cube root fills the ball evenly: a draw of 0.125 gives half the radius, and that inner
    // ball holds an eighth of the volume.
    return {direction * (radius * std::cbrt(Draw({0, 1}))), direction};
}

Vector3 ParticleSystem::DrawDirection(float minHeight)
{
    // Equal bands of height cover equal areas of a sphere, so an even draw favours no direction.
    const float height = Draw({minHeight, 1});
    const float turn = Draw({0, 2 * Math::Pi});
    const float reach = std::sqrt(Math::Max(1 - height * height, 0));
    return {std::cos(turn) * reach, height, std::sin(turn) * reach};
}

float ParticleSystem::Draw(Vector2 range)
{
    return Math::Lerp(range.x, range.y, float(m_random()) / float(std::minstd_rand::max()));
}

void ParticleSystem::Submit(DrawList& list) const
{
    if (m_particles.empty())
        return;

    const View& view = list.view();
    const Material& drawn = drawnMaterial();
    // A material's own texture is shown whole; without one, the look picks its cell of the atlas.
    const Rect uv = drawn.mainTexture() ? Rect(0, 0, 1, 1) : ParticleAtlas::UvOf(look);
    const Matrix4x4 toWorld = worldSpace ? Matrix4x4::identity : node()->localToWorld();
    const float scale = std::abs(node()->worldScale().x);

    std::span<FlatVertex> corners = list.AddQuads(*this, drawn, &ParticleAtlas::texture(), m_particles.size());
    for (const Particle& particle : m_particles) {
        const float progress = Math::InverseLerp(0, particle.life, particle.age);
        Color tint = particle.color * Color::Lerp(Color::white, endTint, progress);
        // With a fade of 0.2, a particle at 0.05 of its life has a quarter of its alpha. A fade of
        // 0 never reaches the division.
        tint.a *= progress < fadeIn ? progress / fadeIn : 1;

        const float half = particle.size * scale * Math::Lerp(1, endScale, progress) / 2;
        auto [x, y] = AxesOf(facing, view, particle.angle);
        float halfLength = half;
        const Vector3 flight = Vector3::ProjectOnPlane(toWorld.MultiplyVector(particle.velocity), view.forward);
        // A particle that flies straight at or away from the camera has no direction on screen and
        // keeps the axes of the view.
        if (facing == ParticleFacing::Velocity && flight != Vector3::zero) {
            y = flight.normalized();
            x = Vector3::Cross(y, view.forward);
            // Half the streak is added at each end: at 10 units a second that is 0.3, or 0.6 in
            // all.
            halfLength += flight.magnitude() * StreakSeconds / 2;
        }
        FillQuad(corners, toWorld.MultiplyAffine(particle.position), x * half, y * halfLength, tint, uv);
        corners = corners.subspan(4);
    }
}

} // namespace orvex
